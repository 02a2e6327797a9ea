#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/runtime/Runtime.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class Rigidbody;

/// The Bullet world behind colliders and rigid bodies: a runtime service stepped at the fixed
/// 0.02 s with one sub-step on one thread, so the same inputs give the same run bit for bit.
///
/// Each step: colliders whose object became active or inactive join or leave the world; transforms
/// that game code changed are pushed into Bullet; the world steps; dynamic bodies write their
/// placement back; collision detection runs again on the new placement, and enter/stay/exit of
/// collisions and trigger overlaps go to the behaviours of both objects, in a stable order.
/// When the last body leaves, the Bullet world is made anew, so every level build starts from
/// the same state.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  /// The body's settings changed (mass, kinematic flag, drag): rebuild its Bullet object.
  void Refresh(Rigidbody& body);

  /// One step; `stepsLeftInFrame` (this one included) shares the forces piled up by per-frame
  /// pushes out over the steps of a frame that takes more than one.
  void Step(float seconds, int stepsLeftInFrame = 1);

  /// Velocity of a body that is in the world (else the stored one).
  glm::vec3 Velocity(const Rigidbody& body) const;
  void SetVelocity(Rigidbody& body, const glm::vec3& velocity);
  glm::vec3 AngularVelocity(const Rigidbody& body) const;
  void SetAngularVelocity(Rigidbody& body, const glm::vec3& velocity);

  static constexpr float kGravity = -9.81f;

 private:
  struct Entry;
  struct Pair {
    std::int32_t a;  // Collider instance ids, a < b.
    std::int32_t b;
    bool trigger;
    auto operator<=>(const Pair&) const = default;
  };

  void CreateWorld();
  void SyncMembership();
  void PushTransforms();
  void WriteBack();
  void DeliverContacts();
  void AddToWorld(Entry& entry);
  void RemoveFromWorld(Entry& entry);
  Entry* FindByBody(const Rigidbody& body) const;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  // One entry per collider, by its instance id: ordered, so every walk is in a stable order.
  std::map<std::int32_t, std::unique_ptr<Entry>> entries_;
  std::set<Pair> touching_;
  int inWorld_ = 0;
};

}  // namespace engine
