/*
 * Runs small scenes through the physics world and checks motion, contact notices and
 * repeatability. The fixture builds balls and boxes, and Steps advances the runtime by whole fixed
 * steps of 0.02 s, so results can be worked out by hand. Contacts reach a ContactLog component,
 * which writes them as text into one list on the fixture, where the order across objects can be
 * compared too.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;

/// Writes every contact notification of its object as "<Kind> <self> <other>".
class ContactLog : public engine::Behaviour {
 public:
  // Not owned, and used without a null check, so it must be set before the first contact. The
  // fixture's Log does this as it adds the component.
  std::vector<std::string>* out = nullptr;
  void OnCollisionEnter(const engine::Collision& c) override {
    Add("CollisionEnter", c.gameObject);
  }
  void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c.gameObject); }
  void OnTriggerEnter(engine::Collider& other) override {
    Add("TriggerEnter", &other.GetGameObject());
  }
  void OnTriggerExit(engine::Collider& other) override {
    Add("TriggerExit", &other.GetGameObject());
  }

 private:
  void Add(const char* kind, GameObject* other) {
    out->push_back(std::string(kind) + " " + GetGameObject().Name() + " " + other->Name());
  }
};

class PhysicsWorldTest : public testsupport::RuntimeTest {
 protected:
  GameObject& Ball(const glm::vec3& position, const std::string& name = "Sphere") {
    GameObject& ball = Scene().CreateObject(name);
    ball.GetTransform().SetPosition(position);
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>();
    return ball;
  }
  GameObject& Box(const glm::vec3& position, const glm::vec3& size, const std::string& name,
                  bool trigger = false) {
    // The size is the full edge length: a box of height 1 at y = 0 has its top at 0.5, which is
    // where a ball of radius 0.5 centred at y = 1 comes to rest.
    GameObject& box = Scene().CreateObject(name);
    box.GetTransform().SetPosition(position);
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    return box;
  }
  void Log(GameObject& object) { object.AddComponent<ContactLog>().out = &contacts_; }
  /// Exactly `steps` physics steps: one per frame of the fixed step.
  void Steps(int steps) {
    for (int i = 0; i < steps; ++i) Runtime().Step(engine::Clock::kFixedDeltaTime);
  }
  std::vector<std::string> contacts_;
};

TEST_F(PhysicsWorldTest, FreeFallFollowsTheStepIntegrator) {
  GameObject& ball = Ball({0, 100, 0});
  Steps(50);
  // Semi-implicit Euler at dt = 0.02: after n steps y = y0 + g dt² n (n + 1) / 2.
  const float expected = 100.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  // The drop is 9.81 * 0.0004 * 1275, about 5.003, so y ends near 94.997. The continuous formula
  // would give a drop of 4.905, far outside the tolerance.
  EXPECT_NEAR(ball.GetTransform().Position().y, expected, 1e-3);
  EXPECT_NEAR(ball.GetComponent<engine::Rigidbody>()->Velocity().y, -9.81f * 0.02f * 50, 1e-3);
}

TEST_F(PhysicsWorldTest, ForceActsForOneStepDividedByMass) {
  GameObject& ball = Ball({0, 0, 0});
  auto* body = ball.GetComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(2.0f);
  Steps(1);
  body->AddForce({10, 0, 0});
  // Two steps, to show that the force is gone after the first: 10 / 2 * 0.02 is 0.1 m/s, and a
  // force still acting in the second step would make it 0.2.
  Steps(2);
  EXPECT_NEAR(body->Velocity().x, 10.0f / 2.0f * 0.02f, 1e-6);
}

/// Writes its body's speed along x before each physics step.
class SpeedLog : public engine::Behaviour {
 public:
  std::vector<float> speeds;
  void FixedUpdate() override {
    // Read before the step it belongs to, so an entry shows the effect of the steps before it and
    // not of its own.
    speeds.push_back(GetGameObject().GetComponent<engine::Rigidbody>()->Velocity().x);
  }
};

TEST_F(PhysicsWorldTest, AFrameOfSeveralStepsSharesTheForceAddedBeforeItEvenly) {
  // A force of 10 on mass 1 for one step is 0.2 m/s. A frame of 0.04 s takes two steps; a force
  // added before it is shared out, 0.1 m/s a step, rather than all in the first.
  GameObject& ball = Ball({0, 0, 0});
  auto* body = ball.GetComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  auto& log = ball.AddComponent<SpeedLog>();
  Steps(1);
  // Drops the entry from the warm-up step, leaving two from the long frame and one from the frame
  // after it.
  log.speeds.clear();
  body->AddForce({10, 0, 0});
  Runtime().Step(0.04f);
  Steps(1);
  ASSERT_EQ(log.speeds.size(), 3u);
  // Zero before the first step, 0.1 after one share and 0.2 after both. Had the first step taken
  // the whole force, the middle entry would already be 0.2.
  EXPECT_NEAR(log.speeds[0], 0.0f, 1e-6);
  EXPECT_NEAR(log.speeds[1], 0.1f, 1e-6);
  EXPECT_NEAR(log.speeds[2], 0.2f, 1e-6);
  EXPECT_NEAR(body->Velocity().x, 0.2f, 1e-6) << "nothing more after the frame that took it";
}

TEST_F(PhysicsWorldTest, RestingBallEntersOnceAndStays) {
  GameObject& ball = Ball({0, 1, 0});
  Box({0, 0, 0}, {10, 1, 10}, "Ground");
  Log(ball);
  Steps(120);
  // The whole list is compared, so a contact that flickered during the 120 steps would fail
  // through an extra exit or enter.
  EXPECT_EQ(contacts_, (std::vector<std::string>{"CollisionEnter Sphere Ground"}));
  EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, TriggersReportToBothSidesAndPushNothing) {
  GameObject& ball = Ball({0, 3, 0});
  GameObject& zone = Box({0, 0, 0}, {2, 1, 2}, "SiWan", true);
  Log(ball);
  Log(zone);
  // In 2 s of free fall the ball drops nearly 20 units, enough to enter the zone, leave it and end
  // far below. Any push from the zone would hold it up.
  Steps(100);
  EXPECT_EQ(contacts_,
            (std::vector<std::string>{"TriggerEnter Sphere SiWan", "TriggerEnter SiWan Sphere",
                                      "TriggerExit Sphere SiWan", "TriggerExit SiWan Sphere"}));
  EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
}

TEST_F(PhysicsWorldTest, InactiveTriggerLeavesTheWorld) {
  GameObject& ball = Ball({0, 3, 0});
  GameObject& coin = Box({0, 0, 0}, {2, 1, 2}, "Coin", true);
  Log(ball);
  // Switched off before the first step, so the ball falls through the same place as in the trigger
  // test without a notice.
  coin.SetActive(false);
  Steps(100);
  EXPECT_TRUE(contacts_.empty());
}

TEST_F(PhysicsWorldTest, KinematicBodyHoldsStillAndFallsWhenReleased) {
  GameObject& ball = Ball({0, 5, 0});
  auto* body = ball.GetComponent<engine::Rigidbody>();
  Steps(10);
  body->SetKinematic(true);
  // The ball is already falling at about 2 m/s when it is frozen, so the exact comparison below
  // also proves that no speed carries it on.
  float frozenAt = ball.GetTransform().Position().y;
  Steps(50);
  EXPECT_EQ(ball.GetTransform().Position().y, frozenAt);
  body->SetKinematic(false);
  Steps(10);
  // Ten steps from rest drop it by 0.003924 * 55, about 0.22, well beyond the 0.05 asked for.
  EXPECT_LT(ball.GetTransform().Position().y, frozenAt - 0.05f);
}

TEST_F(PhysicsWorldTest, BallUnderAMovingParentIsCarried) {
  GameObject& group = Scene().CreateObject("MapDongTai");
  GameObject& block = Box({0, 0, 0}, {4, 1, 4}, "Cube");
  block.GetTransform().SetParent(&group.GetTransform());
  GameObject& ball = Ball({0, 1, 0});
  Steps(30);
  // Parented only after 30 steps, when the ball has settled on the block, so landing does not mix
  // with being carried.
  ball.GetTransform().SetParent(&group.GetTransform(), true);
  for (int i = 0; i < 50; ++i) {
    group.GetTransform().SetLocalPosition({i * 0.02f, 0, 0});
    Steps(1);
  }
  // The last pass has i = 49, so the group ends at x = 0.98 and the ball must have kept up with
  // it. Its height must not change either, since block and ball move together.
  EXPECT_NEAR(ball.GetTransform().Position().x, 49 * 0.02f, 0.05f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, SameInputsGiveTheSameRunBitForBit) {
  // Builds the scene, pushes the ball with the same force before every step and records its path.
  // The tilted ground brings contact and friction into the result, not just free fall.
  auto run = [this](const std::string& suffix) {
    GameObject& ball = Ball({0.3f, 4, -0.2f}, "Sphere" + suffix);
    Box({0, 0, 0}, {6, 1, 6}, "Ground" + suffix).GetTransform().SetEulerAngles({10, 0, 5});
    std::vector<glm::vec3> path;
    for (int i = 0; i < 200; ++i) {
      ball.GetComponent<engine::Rigidbody>()->AddForce({1.5f, 0, 0.7f});
      Steps(1);
      path.push_back(ball.GetTransform().Position());
    }
    return path;
  };
  std::vector<glm::vec3> first = run("A");
  for (auto& root : Scene().Roots()) Scene().Destroy(*root);
  Steps(1);  // The last body leaves: the next run gets a fresh Bullet world.
  std::vector<glm::vec3> second = run("B");
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i);
    // Exact equality on purpose: a tolerance would hide a small difference in the order of
    // calculation that grows over a longer run.
    EXPECT_EQ(first[i], second[i]);
  }
}

}  // namespace
