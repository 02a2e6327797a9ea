#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/Administration_Update.h"
#include "framework/tween/Dynamic_Transform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestRuntime.h"

namespace {

using Dy::Dynamic_Transform;
using Dy::LoopType;

/// Game time in 1/60 s frames: whole seconds land within a rounding of the frame sum.
constexpr int kFramesPerSecond = 60;
constexpr float kTolerance = 1e-3f;

class TweenTest : public testsupport::RuntimeTest {
 protected:
  TweenTest() { SDK::Administration_Update::ResetForTests(); }
  ~TweenTest() override { SDK::Administration_Update::ResetForTests(); }

  engine::Transform& NewObject() { return Scene().CreateObject("Tweened").GetTransform(); }
  void Seconds(float seconds) { Frames(int(std::lround(seconds * kFramesPerSecond))); }
};

// The pulsing button of the main menu: 1 → 1.2 over a second, back and forth.
TEST_F(TweenTest, ScaleYoyoGoesOutAndBack) {
  engine::Transform& button = NewObject();
  Dynamic_Transform::SetLoops(Dynamic_Transform::DyScale(button, glm::vec3(1.2f), 1.0f), 10000,
                              LoopType::Yoyo);
  struct Sample {
    float atSeconds;
    float scale;
  };
  // Default easing: 1 + 0.2 × sin(elapsed / 1 s × π/2) on the way out, mirrored on the way back.
  const float halfWay = 1.0f + 0.2f * std::sin(std::numbers::pi_v<float> / 4.0f);
  const Sample samples[] = {{0.5f, halfWay}, {1.0f, 1.2f}, {2.0f, 1.0f}, {3.0f, 1.2f}};
  float now = 0.0f;
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.atSeconds);
    Seconds(sample.atSeconds - now);
    now = sample.atSeconds;
    EXPECT_NEAR(button.LocalScale().x, sample.scale, kTolerance);
    EXPECT_NEAR(button.LocalScale().y, sample.scale, kTolerance);
    EXPECT_NEAR(button.LocalScale().z, sample.scale, kTolerance);
  }
}

// One cycle asked for as 0 or 1 loops: the tween ends at the target and stays there.
TEST_F(TweenTest, ZeroOrOneLoopIsASingleCycle) {
  for (int loops : {0, 1}) {
    SCOPED_TRACE(loops);
    engine::Transform& object = NewObject();
    int completions = 0;
    Dynamic_Transform::SetLoops(Dynamic_Transform::DyScale(object, glm::vec3(2.0f), 1.0f), loops,
                                LoopType::Yoyo)
        .OnComplete([&completions] { ++completions; });
    Seconds(1.5f);
    EXPECT_EQ(completions, 1);
    Seconds(1.0f);
    EXPECT_NEAR(object.LocalScale().x, 2.0f, kTolerance);
  }
}

TEST_F(TweenTest, LocalMoveYKeepsTheStartingXAndZ) {
  engine::Transform& object = NewObject();
  object.SetLocalPosition({3.0f, 0.0f, -4.0f});
  Dynamic_Transform::SetEase(Dynamic_Transform::DyLocalMoveY(object, 10.0f, 1.0f),
                             Dy::Ease::Linear);
  Seconds(0.5f);
  // Something else moves the object meanwhile: the tween puts x and z back.
  object.SetLocalPosition({100.0f, 0.0f, 100.0f});
  Seconds(0.25f);
  EXPECT_NEAR(object.LocalPosition().x, 3.0f, kTolerance);
  EXPECT_NEAR(object.LocalPosition().y, 7.5f, 0.2f);
  EXPECT_NEAR(object.LocalPosition().z, -4.0f, kTolerance);
}

// Three Yoyo cycles run out, back and out again: the completion runs once, at the target.
TEST_F(TweenTest, OnCompleteRunsOnceAfterTheLastCycleAtTheFinalValue) {
  engine::Transform& object = NewObject();
  std::vector<float> completedAt;
  Dynamic_Transform::SetLoops(Dynamic_Transform::DyLocalMove(object, {0, 0, 6}, 1.0f), 3,
                              LoopType::Yoyo)
      .OnComplete([&] { completedAt.push_back(object.LocalPosition().z); });
  Seconds(2.5f);
  EXPECT_TRUE(completedAt.empty());
  Seconds(2.0f);
  ASSERT_EQ(completedAt.size(), 1u);
  EXPECT_FLOAT_EQ(completedAt[0], 6.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
  engine::Transform& object = NewObject();
  bool completed = false;
  Dy::Tweener tweener = Dynamic_Transform::DyLocalMove(object, {0, 8, 0}, 1.0f);
  tweener.OnComplete([&completed] { completed = true; });
  Seconds(0.5f);
  tweener.OnKill();
  const float stoppedAt = object.LocalPosition().y;
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(object.LocalPosition().y, stoppedAt);
  EXPECT_FALSE(completed);
  tweener.OnKill();  // Killing a tween that is no longer running changes nothing.
}

// Start equal to target: linear progress is elapsed ÷ duration, so it still ends on time.
TEST_F(TweenTest, LinearTweenWithoutDistanceStillEnds) {
  engine::Transform& object = NewObject();
  bool completed = false;
  Dynamic_Transform::SetEase(Dynamic_Transform::DyScale(object, glm::vec3(1.0f), 1.0f),
                             Dy::Ease::Linear)
      .OnComplete([&completed] { completed = true; });
  Seconds(1.1f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(object.LocalScale().x, 1.0f);
}

}  // namespace
