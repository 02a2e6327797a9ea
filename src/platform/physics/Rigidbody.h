#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Makes the colliders of its object a moving body. A kinematic body is not moved by physics; it
/// follows its transform and pushes dynamic bodies.
class Rigidbody : public Component {
 public:
  float Mass() const { return mass_; }
  void SetMass(const float& mass);
  /// Linear drag per second, as a game engine's rigid body has: v *= 1 - drag * dt per step.
  float Drag() const { return drag_; }
  void SetDrag(const float& drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(const float& drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(const bool& useGravity);
  bool IsKinematic() const { return kinematic_; }
  /// Freezing keeps the body where it is and drops its velocity; releasing makes it fall again.
  void SetKinematic(const bool& kinematic);

  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  /// Adds a force for the next physics step (Force: divided by the mass, times the step).
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

 private:
  friend class PhysicsWorld;
  /// The world, once one of the object's colliders has joined it.
  PhysicsWorld* World() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  // Kept here while the body is not in the world, so a body can be set up before it exists.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 pendingForce_{0.0f};
};

}  // namespace engine
