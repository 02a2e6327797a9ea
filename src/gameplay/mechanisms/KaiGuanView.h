#pragma once

#include "framework/BaseActivity.h"
#include "platform/scene/Handle.h"

class CollisionListener;
class KaiGuanEntity;

namespace engine {
class Collider;
}  // namespace engine

/// A switch piece: each time the ball ("Sphere") enters it, every switch group of the scene with
/// the piece's switch number is toggled (KaiGuanKongZhiID::ShiJian_class), and the piece shows
/// whether it stands switched over.
class KaiGuanView : public BaseActivity {
 public:
  engine::Handle<KaiGuanEntity> Entity;

  /// An object's collider enters the piece.
  void Entering(engine::Collider& other);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// Shows the entity's on or off look as `on_` says.
  void ShowLook();

  bool on_ = false;
};
