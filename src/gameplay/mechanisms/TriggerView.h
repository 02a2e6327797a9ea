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
  engine::Handle<TriggerEntity> Entity;

  /// An object's collider enters the area.
  void Entering(engine::Collider& other);

 protected:
  void OnCreated() override;
};
