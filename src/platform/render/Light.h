#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace engine {

/// The scene's directional light (the sun): it shines along its transform's forward (+z).
class Light : public Behaviour {
 public:
  glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  bool shadows = true;
  /// How dark shadows are: 0 none, 1 only the ambient light remains.
  float shadowStrength = 0.8f;

  /// The first active, enabled light in scene order; nullptr when there is none.
  static Light* Main();
};

}  // namespace engine
