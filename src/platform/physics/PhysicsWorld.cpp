/*
 * Mirrors the game's colliders and rigid bodies into a Bullet world and carries the results back.
 * A collider has one entry from Register to Unregister, but its Bullet object exists only while
 * the collider is active and enabled. Step fixes the order: membership, changed transforms,
 * pending forces, simulation, write-back, a second detection, then events. Transforms and Bullet
 * placements are kept in agreement through each entry's stamp and scale, which tell a move by game
 * code from one by physics. Velocities live in Bullet while an object is in the world and in the
 * Rigidbody otherwise.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

btVector3 ToBullet(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
glm::vec3 FromBullet(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}

// Multiplies the local scales up the parent chain, axis by axis: a child of (1, 2, 1) under a
// parent of (2, 2, 2) gives (2, 4, 2). Rotations between the levels are left out, so skew is not
// represented.
glm::vec3 WorldScale(const Transform& transform) {
  glm::vec3 scale = transform.LocalScale();
  for (Transform* above = transform.Parent(); above; above = above->Parent())
    scale *= above->LocalScale();
  return scale;
}

// The centre offset is scaled first, then rotated, then added to the position. WriteBack undoes
// exactly this, so a change to one needs the same change in the other, or bodies drift by the
// difference at every step.
btTransform WorldTransformOf(const Collider& collider, const glm::vec3& scale) {
  const Transform& transform = collider.GetTransform();
  glm::quat rotation = transform.Rotation();
  glm::vec3 origin = transform.Position() + rotation * (collider.center * scale);
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                     ToBullet(origin));
}

// Bullet damps as v *= (1 - d)^dt; a game engine's drag as v *= 1 - drag * dt per step. Match them
// at the fixed step.
float BulletDamping(float drag) {
  // With a drag of 0.5 and a step of 0.02 s a step keeps 0.99 of the speed. Over the 50 steps of a
  // second that leaves 0.99^50, about 0.605, so Bullet gets a damping of about 0.395. The lower
  // bound of zero keeps a drag above 50 from turning the base negative.
  float perStep = std::max(0.0f, 1.0f - drag * Clock::kFixedDeltaTime);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / Clock::kFixedDeltaTime), 0.0f, 1.0f);
}

// Closer than this counts as touching for collisions: a rolling ball hovers within Bullet's margin,
// and a stricter test would flicker between enter and exit.
constexpr float kTouchDistance = 0.01f;

// Tells the world how many steps the current frame still holds. It keeps plain pointers, so the
// runtime and the world must both be alive whenever it is called.
class StepSystem : public FrameSystem {
 public:
  StepSystem(Runtime& runtime, PhysicsWorld& world) : runtime_(&runtime), world_(&world) {}
  void BeginFrame() override {
    // The steps this frame takes, by the clock's own rule, counted on a copy of it.
    Clock probe = runtime_->GetClock();
    stepsLeft_ = 0;
    while (probe.TakeFixedStep()) ++stepsLeft_;
  }
  void PhysicsStep(float seconds) override {
    // A frame of three steps passes 3, 2 and 1. The floor of one covers a step that comes without
    // a count left, so the force share is never divided by zero.
    world_->Step(seconds, std::max(stepsLeft_, 1));
    if (stepsLeft_ > 0) --stepsLeft_;
  }

 private:
  Runtime* runtime_;
  PhysicsWorld* world_;
  int stepsLeft_ = 0;
};

}  // namespace

// A collider's Bullet side. The object points at the shape without owning it, so the shape is
// declared first and is therefore destroyed last.
struct PhysicsWorld::Entry {
  Handle<Collider> collider;
  std::int32_t id;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // A btRigidBody when the object has a Rigidbody.
  // On the same object, but an object's components go one by one when it is destroyed: the
  // handle reads null once the body is gone before its collider.
  Handle<Rigidbody> body;
  // The world scale the shape was built with; a different one calls for a new shape.
  glm::vec3 scale{1.0f};
  // The transform's change stamp when it and Bullet last agreed.
  std::uint64_t stamp = 0;
  bool inWorld = false;
};

PhysicsWorld::PhysicsWorld(Runtime& runtime) {
  // The world must exist before the step system is added, since a step uses it at once.
  CreateWorld();
  runtime.AddSystem(std::make_shared<StepSystem>(runtime, *this));
}

// Colliders may outlive the world, so their back pointers are cleared; Rigidbody::World then finds
// nothing and falls back on the stored values.
PhysicsWorld::~PhysicsWorld() {
  for (auto& [id, entry] : entries_) {
    if (Collider* collider = entry->collider.Get()) collider->world_ = nullptr;
    RemoveFromWorld(*entry);
  }
}

// Bullet's world holds plain pointers to the other four parts, so it goes first and is built last.
// The touching pairs belong to the old world and are dropped with it: the next contact counts as
// an enter.
void PhysicsWorld::CreateWorld() {
  world_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), configuration_.get());
  world_->setGravity(btVector3(0, kGravity, 0));
  touching_.clear();
}

// Makes only the entry. The Bullet object follows in the next Step, through SyncMembership, once
// the collider is active and enabled.
void PhysicsWorld::Register(Collider& collider) {
  collider.world_ = this;
  auto entry = std::make_unique<Entry>();
  entry->collider = HandleOf(collider);
  entry->id = collider.InstanceId();
  entries_[entry->id] = std::move(entry);
}

void PhysicsWorld::Unregister(Collider& collider) {
  auto it = entries_.find(collider.InstanceId());
  if (it == entries_.end()) return;
  // Bullet holds a plain pointer to the object, so it must leave the world before the entry that
  // owns it is erased.
  RemoveFromWorld(*it->second);
  entries_.erase(it);
  collider.world_ = nullptr;
}

void PhysicsWorld::Refresh(Rigidbody& body) {
  // Switching between kinematic and dynamic, or changing mass, is only reliable in Bullet by taking
  // the body out and putting it back rebuilt.
  if (Entry* entry = FindByBody(body); entry && entry->inWorld) {
    // Removing stores the Bullet velocities in the body and adding sets them on the new object, so
    // a dynamic body keeps its motion through the rebuild. Its placement is taken from the
    // transform again.
    RemoveFromWorld(*entry);
    AddToWorld(*entry);
  }
}

// Searches the entries one after another and returns the one with the lowest id on the body's
// object, or null when that object has no registered collider.
PhysicsWorld::Entry* PhysicsWorld::FindByBody(const Rigidbody& body) const {
  for (const auto& [id, entry] : entries_) {
    Collider* collider = entry->collider.Get();
    if (collider && &collider->GetGameObject() == &body.GetGameObject()) return entry.get();
  }
  return nullptr;
}

void PhysicsWorld::AddToWorld(Entry& entry) {
  Collider& collider = *entry.collider;
  // Stored before anything else, because the shape, the placement and later the write-back all
  // have to use the same scale.
  entry.scale = WorldScale(collider.GetTransform());
  entry.shape = collider.MakeShape(entry.scale);
  entry.body = HandleOf(collider.AttachedRigidbody());
  btTransform placement = WorldTransformOf(collider, entry.scale);
  int flags = collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;

  if (entry.body) {
    Rigidbody& body = *entry.body;
    bool kinematic = body.kinematic_;
    // Bullet takes a mass of zero as a body that forces cannot move, which is what a kinematic one
    // needs; it has no inertia to compute either.
    btScalar mass = kinematic ? 0.0f : body.mass_;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) entry.shape->calculateLocalInertia(mass, inertia);
    // No motion state is given, so placements are read from and written to the object's own world
    // transform.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.shape.get(), inertia);
    info.m_startWorldTransform = placement;
    info.m_friction = collider.friction;
    info.m_restitution = collider.bounciness;
    info.m_rollingFriction = 0.0f;
    info.m_linearDamping = BulletDamping(body.drag_);
    info.m_angularDamping = BulletDamping(body.angularDrag_);
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setCollisionFlags(rigid->getCollisionFlags() | flags |
                             (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    // The body never falls asleep, so forces and velocities set later take effect without waking
    // it first.
    rigid->setActivationState(DISABLE_DEACTIVATION);
    world_->addRigidBody(rigid.get());
    // Gravity must be set after adding: the world overwrites it with its own.
    rigid->setGravity(body.useGravity_ && !kinematic ? btVector3(0, kGravity, 0)
                                                     : btVector3(0, 0, 0));
    if (!kinematic) {
      rigid->setLinearVelocity(ToBullet(body.velocity_));
      rigid->setAngularVelocity(ToBullet(body.angularVelocity_));
      // A fast ball must not pass through a thin floor between two steps.
      btVector3 centre;
      btScalar radius;
      entry.shape->getBoundingSphere(centre, radius);
      // With a bounding radius of 0.5, a step that moves the body more than 0.25 is swept with a
      // sphere of radius 0.45. At 0.02 s a step that begins at a speed of 12.5.
      rigid->setCcdMotionThreshold(radius * 0.5f);
      rigid->setCcdSweptSphereRadius(radius * 0.9f);
    }
    entry.object = std::move(rigid);
  } else {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(entry.shape.get());
    object->setWorldTransform(placement);
    object->setFriction(collider.friction);
    object->setRestitution(collider.bounciness);
    object->setCollisionFlags(object->getCollisionFlags() | flags |
                              btCollisionObject::CF_STATIC_OBJECT);
    // Static objects are filtered against each other, so level geometry that overlaps itself makes
    // no contact pairs and no events.
    world_->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    entry.object = std::move(object);
  }
  // DeliverContacts gets from a Bullet object back to its entry by this id.
  entry.object->setUserIndex(entry.id);
  // The placement has just been read from the transform, so PushTransforms must not take it for a
  // fresh change.
  entry.stamp = collider.GetTransform().ChangeStamp();
  entry.inWorld = true;
  ++inWorld_;
}

void PhysicsWorld::RemoveFromWorld(Entry& entry) {
  if (!entry.inWorld) return;
  if (auto* rigid = btRigidBody::upcast(entry.object.get())) {
    if (entry.body) {
      // The Bullet object is about to go, so its velocities are saved for Velocity() and for the
      // next AddToWorld. The body can already be gone if it was destroyed before its collider.
      entry.body->velocity_ = FromBullet(rigid->getLinearVelocity());
      entry.body->angularVelocity_ = FromBullet(rigid->getAngularVelocity());
    }
    world_->removeRigidBody(rigid);
  } else {
    world_->removeCollisionObject(entry.object.get());
  }
  // The object refers to the shape, so it is released first.
  entry.object.reset();
  entry.shape.reset();
  entry.inWorld = false;
  // Runs only after the object has left and been freed, as the old world is destroyed here. A
  // rebuild of the only object also passes through this, so AddToWorld must use world_ afresh and
  // not a pointer kept from before.
  if (--inWorld_ == 0) CreateWorld();
}

void PhysicsWorld::SyncMembership() {
  for (auto& [id, entry] : entries_) {
    Collider* collider = entry->collider.Get();
    // A collider that is gone counts as unwanted, so its object leaves the world even though the
    // entry stays until Unregister.
    bool wanted = collider && collider->IsActiveAndEnabled();
    if (wanted && !entry->inWorld) AddToWorld(*entry);
    if (!wanted && entry->inWorld) RemoveFromWorld(*entry);
  }
}

void PhysicsWorld::PushTransforms() {
  for (auto& [id, entry] : entries_) {
    if (!entry->inWorld) continue;
    Collider& collider = *entry->collider;
    std::uint64_t stamp = collider.GetTransform().ChangeStamp();
    if (stamp == entry->stamp) continue;
    // The scale is built into the shape, so a new scale needs a rebuild; a plain move or turn only
    // shifts the existing object and leaves its velocity alone.
    if (WorldScale(collider.GetTransform()) != entry->scale) {
      RemoveFromWorld(*entry);
      AddToWorld(*entry);
      continue;
    }
    entry->object->setWorldTransform(WorldTransformOf(collider, entry->scale));
    if (auto* rigid = btRigidBody::upcast(entry->object.get())) {
      // Bullet works out a kinematic body's velocity from the gap between these two transforms.
      // Making them equal turns the move into a jump without speed.
      rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    } else {
      world_->updateSingleAabb(entry->object.get());
    }
    entry->stamp = stamp;
  }
}

// Membership comes first so that the later passes meet only current objects, and transforms are
// pushed before the simulation so that it starts from where game code put things.
void PhysicsWorld::Step(float seconds, int stepsLeftInFrame) {
  SyncMembership();
  PushTransforms();
  for (auto& [id, entry] : entries_) {
    auto* rigid = entry->inWorld ? btRigidBody::upcast(entry->object.get()) : nullptr;
    if (!rigid || !entry->body) continue;
    // Forces added once per drawn frame pile up until a step takes them. A frame that takes
    // several steps shares them out evenly, so a slow frame rate does not push in lumps (which
    // a rolling ball feels as more slip). At 60 frames a second no frame takes two steps, and
    // the one step takes all of it, to the bit.
    glm::vec3& pending = entry->body->pendingForce_;
    // A pending force of 30 with three steps left gives 10 of 30, then 10 of 20, then 10 of 10.
    // The last step divides by one and so leaves nothing behind.
    const glm::vec3 share = pending / float(std::max(stepsLeftInFrame, 1));
    if (share != glm::vec3(0.0f)) rigid->applyCentralForce(ToBullet(share));
    pending -= share;
  }
  // With zero sub-steps Bullet advances by exactly the given time in one go, without saving up or
  // interpolating time. It clears the applied forces afterwards, so a share acts in one step only.
  world_->stepSimulation(seconds, 0);
  // Done before the events go out, so handlers see the transforms of this step.
  WriteBack();
  // The step detected contacts before it moved the bodies; detect again so events do not lag.
  world_->performDiscreteCollisionDetection();
  DeliverContacts();
}

void PhysicsWorld::WriteBack() {
  for (auto& [id, entry] : entries_) {
    // Only dynamic bodies are led by physics. For static and kinematic ones the transform leads,
    // and writing back would turn that round.
    if (!entry->inWorld || !entry->body || entry->body->kinematic_) continue;
    const btTransform& placement = entry->object->getWorldTransform();
    Transform& transform = entry->collider->GetTransform();
    btQuaternion q = placement.getRotation();
    // glm's constructor takes w first, Bullet's takes it last.
    glm::quat rotation(q.w(), q.x(), q.y(), q.z());
    transform.SetRotation(rotation);
    // Takes the centre offset off again. With a centre of (0, 1, 0), a scale of 2 and no rotation,
    // a Bullet origin at height 5 puts the transform at height 3.
    transform.SetPosition(FromBullet(placement.getOrigin()) -
                          rotation * (entry->collider->center * entry->scale));
    // Taken after both setters, so the next PushTransforms does not mistake this write for a move
    // by game code.
    entry->stamp = transform.ChangeStamp();
  }
}

// Builds the set of pairs touching now and compares it with the last step's set: new pairs enter,
// common ones stay, missing ones exit.
void PhysicsWorld::DeliverContacts() {
  std::set<Pair> now;
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    // A gap of 0.005 counts as touching between two solid colliders, but a trigger needs the
    // surfaces to meet or overlap.
    float limit = trigger ? 0.0f : kTouchDistance;
    bool touching = false;
    for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
      touching = manifold->getContactPoint(c).getDistance() <= limit;
    if (!touching) continue;
    std::int32_t idA = a->getUserIndex();
    std::int32_t idB = b->getUserIndex();
    // The smaller id goes first, so 7 with 3 and 3 with 7 are one pair, and several manifolds of
    // the same two colliders give one event. The set's order also fixes the order of delivery.
    now.insert(Pair{std::min(idA, idB), std::max(idA, idB), trigger});
  }

  enum class Phase { Enter, Stay, Exit };
  auto deliver = [this](const Pair& pair, Phase phase) {
    // Looked up anew for every pair, because an earlier handler may have unregistered a collider;
    // its remaining events are then skipped.
    auto a = entries_.find(pair.a);
    auto b = entries_.find(pair.b);
    if (a == entries_.end() || b == entries_.end()) return;
    Collider* first = a->second->collider.Get();
    Collider* second = b->second->collider.Get();
    if (!first || !second) return;
    for (auto [self, other] : {std::pair{first, second}, std::pair{second, first}}) {
      GameObject& target = self->GetGameObject();
      if (!target.ActiveInHierarchy()) continue;
      Collision collision{&other->GetGameObject(), other, other->AttachedRigidbody()};
      // Handlers may add or remove components: walk a copy.
      std::vector<std::shared_ptr<Component>> components = target.Components();
      for (const auto& component : components) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        // Asked again for every component, since a handler just called may have switched the
        // object off.
        if (!behaviour || !target.ActiveInHierarchy()) continue;
        if (pair.trigger) {
          if (phase == Phase::Enter) behaviour->OnTriggerEnter(*other);
          if (phase == Phase::Stay) behaviour->OnTriggerStay(*other);
          if (phase == Phase::Exit) behaviour->OnTriggerExit(*other);
        } else {
          if (phase == Phase::Enter) behaviour->OnCollisionEnter(collision);
          if (phase == Phase::Stay) behaviour->OnCollisionStay(collision);
          if (phase == Phase::Exit) behaviour->OnCollisionExit(collision);
        }
      }
    }
  };

  std::set<Pair> previous;
  // The new state is stored before any handler runs. The loops below walk local sets, so a handler
  // that leads to CreateWorld, which clears touching_, does not disturb them.
  previous.swap(touching_);
  touching_ = now;
  // Enters and stays go out before the exits of the same step.
  for (const Pair& pair : now) deliver(pair, previous.count(pair) ? Phase::Stay : Phase::Enter);
  for (const Pair& pair : previous)
    if (!now.count(pair)) deliver(pair, Phase::Exit);
}

// While the object is in the world the stored velocity may be out of date, so Bullet is asked
// first.
glm::vec3 PhysicsWorld::Velocity(const Rigidbody& body) const {
  Entry* entry = FindByBody(body);
  auto* rigid = entry && entry->inWorld ? btRigidBody::upcast(entry->object.get()) : nullptr;
  return rigid ? FromBullet(rigid->getLinearVelocity()) : body.velocity_;
}

// Changes Bullet only. Rigidbody::SetVelocity has stored the value already, and AddToWorld applies
// it if the body is not in the world yet.
void PhysicsWorld::SetVelocity(Rigidbody& body, const glm::vec3& velocity) {
  Entry* entry = FindByBody(body);
  if (auto* rigid = entry && entry->inWorld ? btRigidBody::upcast(entry->object.get()) : nullptr)
    rigid->setLinearVelocity(ToBullet(velocity));
}

glm::vec3 PhysicsWorld::AngularVelocity(const Rigidbody& body) const {
  Entry* entry = FindByBody(body);
  auto* rigid = entry && entry->inWorld ? btRigidBody::upcast(entry->object.get()) : nullptr;
  return rigid ? FromBullet(rigid->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, const glm::vec3& velocity) {
  Entry* entry = FindByBody(body);
  if (auto* rigid = entry && entry->inWorld ? btRigidBody::upcast(entry->object.get()) : nullptr)
    rigid->setAngularVelocity(ToBullet(velocity));
}

}  // namespace engine
