#pragma once

#include "framework/BaseActivity.h"
#include "platform/scene/Handle.h"

class CollisionListener;
class TriggerEntity;

namespace engine {
class Collider;
}  // namespace engine

/// A trigger area. It holds the area's entry slot of the contact relay, which does nothing yet.
class TriggerView : public BaseActivity {
 public:
  TriggerEntity* Entity = nullptr;

  /// An object's collider enters the area.
  void Entering(engine::Collider& other);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  engine::Handle<CollisionListener> relay_;
};
