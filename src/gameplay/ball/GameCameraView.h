#pragma once

#include <glm/vec3.hpp>

#include "framework/BaseActivity.h"

class GameCameraEntity;

/// The follow camera: keeps the world offset from the ball it had when it started, once per
/// frame after all frame updates. It never turns, smooths or looks at the ball, and it stays
/// where it is once the ball is gone.
class GameCameraView : public BaseActivity {
 public:
  /// The world offset camera minus ball, fixed at start.
  glm::vec3 vector3{0.0f};
  engine::Handle<GameCameraEntity> Entity;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void Follow();
};
