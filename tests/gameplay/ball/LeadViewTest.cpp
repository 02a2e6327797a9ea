/*
 * Checks how the ball answers to what it touches: pads that push it, blocks it rides on, coins and
 * the death zone. Pads, blocks and the zone are reported by calling the CollisionListener's
 * actions by hand, while the coins are met through a real physics step. The outcome is read from
 * the ball's velocity and parent, the published coin events and the static play flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/BaseActivity.h"
#include "framework/PublishSubscribeSystem.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/contact/CollisionListener.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/gameplay/ball/BallTestScene.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// A running ball at rest, so that a contact's effect shows in the velocity after one step.
class LeadViewTest : public balltest::BallTest {
 protected:
  // The ball is kinematic while play stands still, so play is switched on and one step run before
  // a test touches anything.
  LeadViewTest() {
    GameTimeView::kaiShiYouXi = true;
    Step();
  }
  /// One physics step of a lasting contact with `other`, as the engine reports it.
  void Touch(engine::GameObject& other) {
    // Velocity is cleared so that a case shows only its own gain, and the step after the contact
    // turns the force into velocity.
    body().SetVelocity(glm::vec3(0.0f));
    CollisionListener::Get(ball()).actionCollisionStay(engine::Collision{&other, nullptr, nullptr});
    Step();
  }
};

TEST_F(LeadViewTest, SpeedPadsPushOnlyAtExactQuarterTurns) {
  struct Case {
    float yaw;
    glm::vec3 velocity;
  };
  // 50 units of force on a mass of 1 for one 0.02 s step.
  const Case cases[] = {{0.0f, {0.0f, 0.0f, -1.0f}},  {90.0f, {-1.0f, 0.0f, 0.0f}},
                        {180.0f, {0.0f, 0.0f, 1.0f}}, {270.0f, {1.0f, 0.0f, 0.0f}},
                        {45.0f, {0.0f, 0.0f, 0.0f}},  {89.99f, {0.0f, 0.0f, 0.0f}}};
  // The last two yaws expect no push: even 0.01 degrees off a quarter turn counts as a miss.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    engine::GameObject& pad = Scene().CreateObject("JinTai_JIaSu");
    pad.GetTransform().SetEulerAngles({0.0f, c.yaw, 0.0f});
    Touch(pad);
    ExpectNear(body().Velocity(), c.velocity);
  }
}

// The first two names also hold "Cube", yet the ball must not ride them: the word for the push or
// the jump settles it before "Cube" is looked at. "Wall" matches nothing and leaves the ball as it
// was.
TEST_F(LeadViewTest, TheFirstMatchingWordDecides) {
  struct Case {
    const char* name;
    glm::vec3 velocity;
    bool rides;
  };
  const Case cases[] = {
      {"JinTai_JIaSu_Cube", {0.0f, 0.0f, -1.0f}, false},
      {"JinTai_TiaoYue_Cube", {0.0f, 10.0f, 0.0f}, false},
      {"Cube (3)", {0.0f, 0.0f, 0.0f}, true},
      {"Wall", {0.0f, 0.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left the ball under its group, so each one starts without a parent.
    ball().GetTransform().SetParent(nullptr, true);
    engine::GameObject& group = Scene().CreateObject("Group");
    group.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    engine::GameObject& block = Scene().CreateObject(c.name, &group);
    // Taken afresh for each case, since the steps before may have moved the ball.
    const glm::vec3 where = ball().GetTransform().Position();
    Touch(block);
    ExpectNear(body().Velocity(), c.velocity);
    // A riding ball goes under the block's parent, not under the block itself.
    EXPECT_EQ(ball().GetTransform().Parent() == &group.GetTransform(), c.rides);
    // With its local position kept instead, the ball would jump by the group's 3 units along x.
    if (c.rides) ExpectNear(ball().GetTransform().Position(), where);
  }
}

TEST_F(LeadViewTest, TwoCoinsInOneStepCountTwice) {
  int coins = 0;
  PublishSubscribeSystem::Instance().Subscribe("TotalCoins", MyAction<>([&] { ++coins; }));
  const nlohmann::json coin = {{"name", "Coin"},
                               {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}};
  // Neither coin has a position of its own, so both lie at the origin with the ball and are met in
  // the same step.
  engine::GameObject& first = Spawn(coin);
  engine::GameObject& second = Spawn(coin);
  Step();
  EXPECT_EQ(coins, 2);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  Step();
  EXPECT_EQ(coins, 2) << "a coin taken is gone";
}

TEST_F(LeadViewTest, ADeathZoneStopsPlayAndFreezesTheBall) {
  engine::GameObject& zone = Scene().CreateObject("SiWan");
  auto& trigger = zone.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  // The second pass enters the zone with play already stopped and must end the same. No step runs
  // in between, so the contact itself has to freeze the ball, not a later frame.
  for (int death = 0; death < 2; ++death) {
    SCOPED_TRACE(death);
    CollisionListener::Get(ball()).actionTriggerEnter(trigger);
    EXPECT_FALSE(GameTimeView::kaiShiYouXi);
    EXPECT_TRUE(body().IsKinematic());
  }
}

}  // namespace
