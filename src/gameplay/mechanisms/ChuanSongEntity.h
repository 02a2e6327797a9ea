#pragma once

#include <cstdint>
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

/// 传送: settings of a teleporter pad, made in its template.
class ChuanSongEntity : public engine::Behaviour {
 public:
  /// The pad's colour; the pad's look comes from its material, so nothing reads it.
  glm::vec4 color{1.0f};
  /// Pair number: teleporters with equal numbers lead to each other.
  std::int32_t id = 0;
};
