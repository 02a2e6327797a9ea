/*
 * Enters a collider in the run's PhysicsWorld when it awakes, takes it out when it is destroyed,
 * and builds the Bullet shape of each kind. The world scale is worked into the shape's dimensions,
 * by absolute value so that mirroring does not turn them negative.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->Unregister(*this);
}

void Collider::Awake() {
  Runtime::Get().Service<PhysicsWorld>().Register(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  return GetComponent<Rigidbody>();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& worldScale) const {
  glm::vec3 half = glm::abs(size * worldScale) * 0.5f;
  return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& worldScale) const {
  glm::vec3 scale = glm::abs(worldScale);
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) gives 1.5.
  return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& worldScale) const {
  glm::vec3 scale = glm::abs(worldScale);
  int axis = std::clamp(direction, 0, 2);
  float along = scale[axis];
  float across = axis == 0   ? std::max(scale.y, scale.z)
                 : axis == 1 ? std::max(scale.x, scale.z)
                             : std::max(scale.x, scale.y);
  float r = radius * across;
  // Bullet wants the height without the caps: height 2 and radius 0.5 at scale 1 leave 1. A
  // capsule shorter than its caps gets 0 and becomes a sphere.
  float cylinder = std::max(height * along - 2.0f * r, 0.0f);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
