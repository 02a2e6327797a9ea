#pragma once

#include <functional>

#include "platform/scene/Component.h"

class BaseActivity;

namespace engine {
class Collider;
class GameObject;
struct Collision;
}  // namespace engine

/// The contact relay of one scene object: passes the engine's six contact notifications of its
/// object on to settable handlers, so Views (which are not components) can react to contacts.
/// Each slot holds one handler or none; assigning a slot replaces what it held.
class CollisionListener : public engine::Behaviour {
 public:
  using CollisionAction = std::function<void(const engine::Collision&)>;
  using TriggerAction = std::function<void(engine::Collider&)>;

  CollisionAction actionCollisionEnter;
  /// Raised on every physics step while the collision lasts.
  CollisionAction actionCollisionStay;
  CollisionAction actionCollisionExit;
  /// Raised when another collider enters this object's trigger, or this object enters another's.
  TriggerAction actionTriggerEnter;
  TriggerAction actionTriggerStay;
  TriggerAction actionTriggerExit;

  /// The relay of `go`, added first when it has none: an object has at most one.
  static CollisionListener& Get(engine::GameObject& go);
  /// The relay of `view`'s object for the View to set slots in: they are emptied when the View
  /// ends, since its object (and its contacts) outlast a destroyed View until the end of the frame.
  static CollisionListener& Of(BaseActivity& view);
  /// Empties every slot.
  void Clear();

  // See engine::Behaviour: each raises its slot when one is set.
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
