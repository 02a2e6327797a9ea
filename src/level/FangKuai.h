#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

/// Placement of one level object: which template to copy, where, whether active, and its tag.
class FangKuai {
 public:
  FangKuai() = default;
  /// Stores `name` after the instance-suffix trimming rule (see TrimName).
  FangKuai(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& localScale,
           std::string_view name, bool setActive, std::string tag);

  /// The template name of an object name: from the first " (" on everything is dropped when the
  /// name holds a "(" ("Coin (3)" -> "Coin", "Road (1) (2)" -> "Road"); a "(" without a blank
  /// before it gives no cut, so such a name stays whole.
  static std::string TrimName(std::string_view name);

  const glm::vec3& Position() const { return position; }
  const glm::quat& Rotation() const { return rotation; }
  const glm::vec3& LocalScale() const { return localScale; }
  const std::string& Name() const { return name; }
  bool SetActive() const { return setActive; }
  const std::string& Tag() const { return tag; }

  /// World-space position.
  glm::vec3 position{0.0f};
  /// World-space rotation.
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  /// Scale relative to the parent object.
  glm::vec3 localScale{0.0f};
  std::string name;
  bool setActive = false;
  std::string tag;

  bool operator==(const FangKuai&) const = default;
};
