/*
 * Tests the relay that passes an object's physics contacts on to handlers stored in its slots. One
 * test checks that asking for the relay twice yields the same component. The other drops a ball
 * through a trigger zone onto the ground, logs what the handlers hear as strings, then empties the
 * relay and expects silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/contact/CollisionListener.h"
#include "gameplay/contact/ContactTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "tests/support/TestRuntime.h"

namespace {

class CollisionListenerTest : public testsupport::RuntimeTest {
 protected:
  CollisionListenerTest() {
    engine::RegisterPhysicsComponents();
    RegisterGameplayContactTypes();
  }
  // Advances by the fixed physics time step, so a given count always simulates the same span.
  void Steps(int steps) {
    for (int i = 0; i < steps; ++i) Runtime().Step(engine::Clock::kFixedDeltaTime);
  }
};

TEST_F(CollisionListenerTest, GetAddsOneRelayPerObject) {
  engine::GameObject& object = Scene().CreateObject("Sphere");
  CollisionListener& relay = CollisionListener::Get(object);
  // Comparing addresses shows that the second call finds the existing component; the count below
  // rules out a spare one.
  EXPECT_EQ(&CollisionListener::Get(object), &relay);
  EXPECT_EQ(object.GetComponents<CollisionListener>().size(), 1u);
}

TEST_F(CollisionListenerTest, RelaysContactsOfItsObjectToTheSetSlots) {
  engine::GameObject& ball = Scene().CreateObject("Sphere");
  // The ball starts above the zone, and the zone stands above the ground, so the fall must report
  // the trigger before the collision.
  ball.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
  ball.AddComponent<engine::Rigidbody>();
  ball.AddComponent<engine::SphereCollider>();
  engine::GameObject& zone = Scene().CreateObject("Zone");
  zone.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
  auto& zoneBox = zone.AddComponent<engine::BoxCollider>();
  zoneBox.isTrigger = true;
  engine::GameObject& ground = Scene().CreateObject("Ground");
  ground.AddComponent<engine::BoxCollider>().size = {10.0f, 1.0f, 10.0f};

  std::vector<std::string> heard;
  CollisionListener& relay = CollisionListener::Get(ball);
  relay.actionTriggerEnter = [&](engine::Collider& other) {
    heard.push_back("trigger " + other.GetGameObject().Name());
  };
  relay.actionCollisionEnter = [&](const engine::Collision& collision) {
    heard.push_back("collision " + collision.gameObject->Name());
  };
  // A handler stored later replaces the first: only "replaced" is heard for the stays.
  relay.actionCollisionStay = [&](const engine::Collision&) { heard.push_back("first"); };
  relay.actionCollisionStay = [&](const engine::Collision&) {
    // A resting contact is reported again on later steps, so only the first is logged. Calling
    // back() needs a non-empty log, which holds because the collision enter has already added its
    // entry.
    if (heard.back() != "replaced") heard.push_back("replaced");
  };
  Steps(100);
  EXPECT_EQ(heard, (std::vector<std::string>{"trigger Zone", "collision Ground", "replaced"}));

  // Emptied, the relay passes nothing on: the ball resting on and then leaving the ground, and
  // passing back up through the zone, are heard by no one.
  auto record = [&](const engine::Collision&) { heard.push_back("heard"); };
  relay.actionCollisionExit = record;
  relay.actionTriggerStay = [&](engine::Collider&) { heard.push_back("heard"); };
  relay.actionTriggerExit = [&](engine::Collider&) { heard.push_back("heard"); };
  // Clearing comes after the exit and trigger slots are filled, so those handlers must be dropped
  // too. The log is emptied afterwards, so anything found in it later was heard through a cleared
  // relay.
  relay.Clear();
  heard.clear();
  ball.GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 8.0f, 0.0f});
  Steps(30);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
