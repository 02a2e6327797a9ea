#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// 传送: teleporter settings carried for a level file, as data strings "4", RRGGBBAA, `id`.
class ChuanSongClass : public engine::Behaviour {
 public:
  std::vector<std::string> GetZhi() const;
  /// `color` from "#" + s[1], `id` from s[2]; false, with the settings unchanged, when a string is
  /// missing or malformed.
  bool SetZhi(const std::vector<std::string>& s);

  glm::vec4 color{1.0f};
  /// Pair number: teleporters with equal numbers lead to each other.
  std::int32_t id = 0;
};
