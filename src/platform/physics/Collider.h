#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/Component.h"

class btCollisionShape;

namespace engine {

class GameObject;
class PhysicsWorld;
class Rigidbody;

/// What a contact notification tells about the other side.
struct Collision {
  GameObject* gameObject;
  Collider* collider;
  Rigidbody* rigidbody;  // nullptr for a static collider
};

/// A collision shape on a scene object. Without a Rigidbody on the same object it is static (it
/// may still be moved by game code: the physics world follows its transform). A trigger reports
/// overlaps and pushes nothing.
class Collider : public Behaviour {
 public:
  ~Collider() override;
  void Awake() override;

  bool isTrigger = false;
  /// Offset of the shape from the object's origin, in local units.
  glm::vec3 center{0.0f};
  float friction = 0.6f;
  float bounciness = 0.0f;

  Rigidbody* AttachedRigidbody() const;
  /// The shape at the object's current world scale; the physics world owns what it returns.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& worldScale) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  PhysicsWorld* world_ = nullptr;  // Set while registered; the world outlives the scene.
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& worldScale) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& worldScale) const override;
};

/// Capsule along local x (0), y (1) or z (2); `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& worldScale) const override;
};

}  // namespace engine
