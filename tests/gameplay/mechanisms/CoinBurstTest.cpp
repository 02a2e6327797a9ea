/*
 * Tests a coin burst whose child sparks move outwards from their starting offsets while shrinking,
 * and which removes itself when its duration ends. The motion test advances two views by hand, in
 * one large step and in many small ones, and expects equal results. The lifetime test lets real
 * frames run instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/BaseActivity.h"
#include "gameplay/mechanisms/CoinBurstView.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

namespace {

using mechanismstest::ExpectNear;

/// A burst of half a second whose two sparks fly out to three times their distance.
class CoinBurstTest : public mechanismstest::MechanismsTest {
 protected:
  engine::GameObject& Burst() {
    return Spawn({{"name", "CoinBurst"},
                  {"components", {{{"type", "CoinBurstEntity"}, {"duration", 0.5}, {"reach", 3}}}},
                  {"children",
                   {{{"name", "Spark"},
                     {"components",
                      {{{"type", "Transform"},
                        {"localPosition", {0.2, 0, 0}},
                        {"localScale", {0.1, 0.1, 0.1}}}}}},
                    {{"name", "Spark (1)"},
                     {"components",
                      {{{"type", "Transform"},
                        {"localPosition", {0, 0.1, -0.2}},
                        {"localScale", {0.1, 0.1, 0.1}}}}}}}}});
  }
};

TEST_F(CoinBurstTest, SparksFlyOutSlowingAndShrinkTheSameAtAnyFrameRate) {
  engine::GameObject& coarse = Burst();
  engine::GameObject& fine = Burst();
  auto coarseView = BaseActivity::GetClassObject<CoinBurstView>(&coarse);
  auto fineView = BaseActivity::GetClassObject<CoinBurstView>(&fine);
  ASSERT_TRUE(coarseView && fineView);
  // Halfway through, an ease-out has covered three quarters of the way: 1 + 2 * 0.75 = 2.5.
  coarseView->Advance(0.25f);
  // Fifteen slices add up to the same 0.25 s as the single step above.
  for (int i = 0; i < 15; ++i) fineView->Advance(0.25f / 15.0f);
  for (engine::GameObject* burst : {&coarse, &fine}) {
    // Offsets are scaled by 2.5, so 0.2 becomes 0.5 and -0.2 becomes -0.5. The size shrinks evenly
    // with time instead of easing: halfway through, 0.1 is down to 0.05.
    ExpectNear(burst->Child(0).GetTransform().LocalPosition(), {0.5f, 0.0f, 0.0f});
    ExpectNear(burst->Child(1).GetTransform().LocalPosition(), {0.0f, 0.25f, -0.5f});
    ExpectNear(burst->Child(1).GetTransform().LocalScale(), glm::vec3(0.05f));
  }
}

TEST_F(CoinBurstTest, TheBurstIsGoneWhenItsTimeIsUp) {
  // A weak pointer lets the test watch the burst without keeping it alive.
  std::weak_ptr<engine::GameObject> burst = Burst().shared_from_this();
  Frames(27);  // 0.45 s of the fixed 1/60 s frames
  EXPECT_FALSE(burst.expired());
  // That makes 32 frames, about 0.53 s, just past the duration. The object may be freed already or
  // only marked as destroyed, so either is accepted.
  Frames(5);
  EXPECT_TRUE(burst.expired() || burst.lock()->IsDestroyed());
}

}  // namespace
