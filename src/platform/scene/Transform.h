#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace engine {

/// Placement of a scene object relative to its parent. Every object has exactly one, as its first
/// component; a UI object's is a RectTransform. World values are derived through the parent chain.
class Transform : public Component {
 public:
  Transform() = default;

  const glm::vec3& LocalPosition() const { return localPosition_; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& position);
  void SetLocalRotation(const glm::quat& rotation);
  void SetLocalScale(const glm::vec3& scale);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);

  /// Euler angles in degrees, each in [0, 360), composed z first, then x, then y.
  glm::vec3 EulerAngles() const;
  glm::vec3 LocalEulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetLocalEulerAngles(const glm::vec3& degrees);

  /// Local-to-world matrix (translation, rotation, scale through the parent chain).
  glm::mat4 LocalToWorld() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

  Transform* Parent() const;
  /// Moves the object under `parent` (nullptr: a scene root), at the end of its children. With
  /// `keepWorldPosition` the world position, rotation and (as far as it can) scale stay as they
  /// were.
  void SetParent(Transform* parent, bool keepWorldPosition = true);
  int ChildCount() const;
  Transform& Child(int index) const;
  int SiblingIndex() const;
  void SetAsLastSibling();
  void SetSiblingIndex(int index);
  /// The direct child named `name`, or nullptr.
  Transform* Find(std::string_view name) const;

  /// Counts every change of placement here or above; the physics sync compares it to see which
  /// bodies game code moved.
  std::uint64_t ChangeStamp() const;

 private:
  void Touch();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t changeStamp_ = 0;
};

/// Rotation of Euler angles in degrees composed z first, then x, then y.
glm::quat QuatFromEuler(const glm::vec3& degrees);
/// The inverse of QuatFromEuler, each angle in [0, 360); exact quarter turns read back exactly.
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace engine
