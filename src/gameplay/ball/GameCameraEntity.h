#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

/// On the follow camera.
class GameCameraEntity : public engine::Behaviour {
 public:
  /// The ball.
  engine::Handle<engine::GameObject> _Sphere;
  /// The camera's starting offset from the ball; the camera and the ball share a parent.
  glm::vec3 position{0.0f, 6.0f, -4.0f};
};
