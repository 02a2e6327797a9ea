/*
 * Holds a body's settings and passes changes on to the physics world. Mass, drag, gravity and the
 * kinematic flag are stored first and then trigger a rebuild through Refresh, which reads the
 * stored fields. Velocities go straight to the live Bullet object, and forces wait in
 * pendingForce_ until a step takes them.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

// The body keeps no world pointer of its own: it is found through the object's colliders, and is
// null until one is registered.
PhysicsWorld* Rigidbody::World() const {
  for (Collider* collider : GetGameObject().GetComponents<Collider>())
    if (collider->world_) return collider->world_;
  return nullptr;
}

void Rigidbody::SetMass(const float& mass) {
  // Zero, negative and NaN masses all fail this test and become 1e-4, as Bullet would treat zero
  // as immovable and an impulse divides by the mass.
  mass_ = mass > 0.0f ? mass : 1e-4f;
  if (PhysicsWorld* world = World()) world->Refresh(*this);
}

void Rigidbody::SetDrag(const float& drag) {
  drag_ = drag < 0.0f ? 0.0f : drag;
  if (PhysicsWorld* world = World()) world->Refresh(*this);
}

void Rigidbody::SetAngularDrag(const float& drag) {
  angularDrag_ = drag < 0.0f ? 0.0f : drag;
  if (PhysicsWorld* world = World()) world->Refresh(*this);
}

void Rigidbody::SetUseGravity(const bool& useGravity) {
  useGravity_ = useGravity;
  if (PhysicsWorld* world = World()) world->Refresh(*this);
}

void Rigidbody::SetKinematic(const bool& kinematic) {
  // Without this, repeating the current state would wipe a moving body's stored velocity.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  velocity_ = glm::vec3(0.0f);
  angularVelocity_ = glm::vec3(0.0f);
  if (PhysicsWorld* world = World()) world->Refresh(*this);
}

glm::vec3 Rigidbody::Velocity() const {
  PhysicsWorld* world = World();
  return world ? world->Velocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  if (PhysicsWorld* world = World()) world->SetVelocity(*this, velocity);
}

glm::vec3 Rigidbody::AngularVelocity() const {
  PhysicsWorld* world = World();
  return world ? world->AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  angularVelocity_ = velocity;
  if (PhysicsWorld* world = World()) world->SetAngularVelocity(*this, velocity);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      break;
    case ForceMode::Acceleration:
      // The step divides by the mass again: an acceleration of 3 on a mass of 2 waits as a force
      // of 6.
      pendingForce_ += force * mass_;
      break;
    case ForceMode::Impulse:
      // Acts at once, on the live velocity: an impulse of 4 on a mass of 2 adds 2.
      SetVelocity(Velocity() + force / mass_);
      break;
    case ForceMode::VelocityChange:
      SetVelocity(Velocity() + force);
      break;
  }
}

}  // namespace engine
