/*
 * Keeps a local position, rotation and scale and derives world values from them by walking up the
 * parents on every call, with nothing cached. World setters convert their value into the parent's
 * space and hand it to the local setters, which stamp the change for ChangeStamp to report. Moves
 * in the hierarchy edit the sibling lists the scene hands out, whose shared pointers are held
 * across each erase. The Euler helpers convert between degrees and quaternions in one fixed axis
 * order.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// One counter serves all transforms, so a larger stamp means a later change whichever object it
// came from. Zero is left to transforms not yet touched.
std::uint64_t lastStamp = 0;

// Angles within this many degrees of a quarter turn are that quarter turn: float quaternions of
// exact quarter turns come back a few millionths of a degree off, and speed pads compare for
// equality. Real placements are never that close to a quarter turn by intent.
constexpr double kQuarterTurnSnapDegrees = 1e-3;

// fmod keeps the sign, so -90 becomes 270. Snapping can produce 360 (359.9995 does), which the
// last line folds to 0.
double NormaliseDegrees(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  double quarter = std::round(degrees / 90.0) * 90.0;
  if (std::abs(degrees - quarter) < kQuarterTurnSnapDegrees) degrees = quarter;
  return degrees >= 360.0 ? 0.0 : degrees;
}

}  // namespace

// Quaternion products apply right to left, so z turns first. EulerFromQuat's formulas depend on
// this order.
glm::quat QuatFromEuler(const glm::vec3& degrees) {
  glm::vec3 radians = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
  // With R = Ry * Rx * Rz: m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z (row, column).
  glm::dquat q = glm::normalize(glm::dquat(rotation));
  // These matrix terms hold for a unit quaternion only, hence the normalisation above.
  double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
  double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  double m20 = 2.0 * (q.x * q.z - q.w * q.y);
  // Rounding can push the value just past 1, where asin would return NaN.
  double sinX = std::clamp(-m12, -1.0, 1.0);
  double x = std::asin(sinX);
  double y;
  double z;
  // Within about 0.026 degrees of straight up or down, cos x is nearly zero, so the terms for y
  // and z are mostly rounding noise.
  if (std::abs(sinX) < 0.9999999) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    y = std::atan2(-m20, m00);
    z = 0.0;
  }
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  // asin gives x from -90 to 90, so other inputs come back as a different triple for the same
  // rotation: (100, 0, 0) reads as about (80, 180, 180).
  return glm::vec3(float(NormaliseDegrees(x * kDegrees)), float(NormaliseDegrees(y * kDegrees)),
                   float(NormaliseDegrees(z * kDegrees)));
}

void Transform::Touch() {
  changeStamp_ = ++lastStamp;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  Touch();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = rotation;
  Touch();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  Touch();
}

// Scale applies first, then rotation, then translation; the parent's matrix goes on the left.
glm::mat4 Transform::LocalToWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::Position() const {
  Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::Rotation() const {
  Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

// The inverse needs non-zero scales on all ancestors. Under an unrotated root parent at x = 10
// with scale 2, world x = 14 is stored as local 2.
void Transform::SetPosition(const glm::vec3& position) {
  Transform* parent = Parent();
  SetLocalPosition(parent
                       ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(position, 1.0f))
                       : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
  return EulerFromQuat(Rotation());
}
glm::vec3 Transform::LocalEulerAngles() const {
  return EulerFromQuat(localRotation_);
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(QuatFromEuler(degrees));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(QuatFromEuler(degrees));
}

Transform* Transform::Parent() const {
  GameObject* parent = GetGameObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  GameObject& self = GetGameObject();
  GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
  for (GameObject* above = newParent; above; above = above->Parent())
    if (above == &self) return;  // Never under itself or its own subtree.

  // World values must be read before relinking, since they are computed through the old parents.
  glm::vec3 worldPosition = Position();
  glm::quat worldRotation = Rotation();
  // World scale is a per-axis product that ignores rotation, so it is approximate below rotated,
  // unevenly scaled parents.
  glm::vec3 worldScale = localScale_;
  for (Transform* above = Parent(); above; above = above->Parent())
    worldScale *= above->localScale_;
  bool wasActive = self.ActiveInHierarchy();

  Scene& scene = self.GetScene();
  auto& oldSiblings = scene.SiblingsOf(self);
  auto it = std::find_if(oldSiblings.begin(), oldSiblings.end(),
                         [&](const auto& sibling) { return sibling.get() == &self; });
  std::shared_ptr<GameObject> owned = *it;
  oldSiblings.erase(it);
  // This must precede the second SiblingsOf call, which finds the list through the object's
  // current parent.
  self.parent_ = newParent;
  scene.SiblingsOf(self).push_back(std::move(owned));

  if (keepWorldPosition) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    glm::vec3 parentScale(1.0f);
    for (Transform* above = Parent(); above; above = above->Parent())
      parentScale *= above->localScale_;
    // Divides out the new parents' scale: a world scale of 6 under a parent of 2 becomes local 3.
    SetLocalScale(worldScale / parentScale);
  }
  // Without keepWorldPosition no setter has run, yet the world placement may have changed.
  Touch();

  // Activation comes last, so the object is already linked and placed, and runs only if the state
  // flipped.
  bool isActive = self.ActiveInHierarchy();
  if (isActive && !wasActive) self.ActivateHierarchy();
  if (!isActive && wasActive) self.DeactivateHierarchy();
}

int Transform::ChildCount() const {
  return GetGameObject().ChildCount();
}

Transform& Transform::Child(int index) const {
  return GetGameObject().Child(index).GetTransform();
}

int Transform::SiblingIndex() const {
  GameObject& self = GetGameObject();
  const auto& siblings = self.GetScene().SiblingsOf(self);
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &self) return int(i);
  return -1;
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(-1);
}

// The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Negative or
// too large means last.
void Transform::SetSiblingIndex(int index) {
  GameObject& self = GetGameObject();
  auto& siblings = self.GetScene().SiblingsOf(self);
  int current = SiblingIndex();
  std::shared_ptr<GameObject> owned = siblings[std::size_t(current)];
  siblings.erase(siblings.begin() + current);
  if (index < 0 || index > int(siblings.size())) index = int(siblings.size());
  siblings.insert(siblings.begin() + index, std::move(owned));
}

Transform* Transform::Find(std::string_view name) const {
  GameObject* child = GetGameObject().FindChild(name);
  return child ? &child->GetTransform() : nullptr;
}

// The maximum lets a moved ancestor show in all its descendants without touching them.
std::uint64_t Transform::ChangeStamp() const {
  std::uint64_t stamp = changeStamp_;
  for (Transform* above = Parent(); above; above = above->Parent())
    stamp = std::max(stamp, above->changeStamp_);
  return stamp;
}

}  // namespace engine
