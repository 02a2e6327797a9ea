#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

/// Settings of a coin, made in its template.
class CoinEntity : public engine::Behaviour {
 public:
  /// Degrees turned per 1/60 s of game time about the coin's own x, y and z axes.
  glm::vec3 rot{2.0f, 2.0f, 2.0f};
};
