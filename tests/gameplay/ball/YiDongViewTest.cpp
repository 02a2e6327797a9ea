#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SetUpData.h"
#include "framework/PublishSubscribeSystem.h"
#include "gameplay/ball/UIJoystick.h"
#include "gameplay/ball/YiDongEntity.h"
#include "gameplay/ball/YiDongView.h"
#include "gameplay/clock/GameTimeView.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "tests/gameplay/ball/BallTestScene.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class YiDongViewTest : public balltest::BallTest {
 protected:
  /// Runs one frame at each play time of `times`, with the ball placed at x = 10 + time, so each
  /// history entry shows by its x when it was taken.
  void Play(const std::vector<float>& times) {
    GameTimeView::kaiShiYouXi = true;
    for (float t : times) {
      GameTimeView::timeSpend = t;
      ball().GetTransform().SetPosition({10.0f + t, 0.0f, 0.0f});
      Step();
    }
  }
  static void Publish(const char* event) { PublishSubscribeSystem::Instance().Publish(event); }
  std::vector<float> HistoryTimes() {
    std::vector<float> times;
    for (const TimePerson& entry : controller().timePerson)
      times.push_back(entry.time_FuhuoShiJian);
    return times;
  }
};

TEST_F(YiDongViewTest, BallIsFrozenWhilePlayStandsStill) {
  Step();
  EXPECT_TRUE(body().IsKinematic());
  UIJoystick::position = {1.0f, 0.0f};
  Step();
  EXPECT_EQ(body().Velocity(), glm::vec3(0.0f));

  GameTimeView::kaiShiYouXi = true;
  Step();
  EXPECT_FALSE(body().IsKinematic());
}

TEST_F(YiDongViewTest, PushComesFromTheJoystickOrTheTiltAgainstItsNeutral) {
  struct Case {
    const char* name;
    bool joystickMode;
    glm::vec2 joystick;
    glm::vec3 neutral;
    glm::vec3 reading;
    glm::vec3 push;
  };
  const glm::vec3 held{0.3f, -0.2f, -0.9f};
  const Case cases[] = {
      {"joystick released", true, {0.0f, 0.0f}, held, {0.5f, 0.5f, -0.7f}, {0.0f, 0.0f, 0.0f}},
      {"joystick x along x, y along z", true, {0.6f, -0.8f}, held, held, {0.6f, 0.0f, -0.8f}},
      {"tilt at the calibrated attitude", false, {1.0f, 1.0f}, held, held, {0.0f, 0.0f, 0.0f}},
      {"tilt doubles the difference",
       false,
       {0.0f, 0.0f},
       held,
       {0.4f, -0.45f, -0.9f},
       {0.2f, 0.0f, -0.5f}},
  };
  GameTimeView::kaiShiYouXi = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpData::Instance().YaoGan = c.joystickMode;
    UIJoystick::position = c.joystick;
    device().SetAcceleration(c.neutral);
    Publish("GravityInduction");
    device().SetAcceleration(c.reading);
    Step();
    ExpectNear(entity().WeiYiXiangLiang, c.push);
    // beishu times the push is the force of a 1/60 s frame; this 0.02 s frame is 1.2 of them,
    // and acts over the next physics step (mass 1).
    const glm::vec3 before = body().Velocity();
    Step();
    ExpectNear(body().Velocity() - before, c.push * entity().beishu * 1.2f * 0.02f, 1e-4f);
  }
}

TEST_F(YiDongViewTest, FullPushGainsTheSameSpeedPerSecondAtAnyFrameRate) {
  // 1.5 s of full forward push, the ball's speed taken every 0.1 s (a whole number of frames at
  // each rate). Free of gravity and friction the push alone moves it: beishu 10 on mass 1, pushed
  // 60 times a second and taken 50 times a second, is 12 m/s each second, 18 m/s after 1.5 s
  // less the frame that every push waits for. A push that came each frame unscaled would give
  // half of that at 30 frames a second and twice at 120. (The paths on a level's road are
  // compared by the end-to-end check_frame_rate.)
  constexpr int kSamples = 15;
  auto speeds = [this](int framesPerSecond) {
    // Frozen for one step, so nothing of the last run is left. Every run lasts whole physics
    // steps, so each starts at the same phase of the physics clock.
    GameTimeView::kaiShiYouXi = false;
    Step();
    GameTimeView::kaiShiYouXi = true;
    UIJoystick::position = {0.0f, 1.0f};
    std::vector<float> taken;
    for (int sample = 0; sample < kSamples; ++sample) {
      for (int frame = 0; frame < framesPerSecond / 10; ++frame)
        Runtime().Step(1.0f / float(framesPerSecond));
      taken.push_back(body().Velocity().z);
    }
    return taken;
  };
  const std::vector<float> reference = speeds(60);
  EXPECT_NEAR(reference.back(), 18.0f, 0.5f);
  for (int framesPerSecond : {30, 120, 240}) {
    SCOPED_TRACE(framesPerSecond);
    const std::vector<float> taken = speeds(framesPerSecond);
    for (int sample = 0; sample < kSamples; ++sample)
      EXPECT_NEAR(taken[sample], reference[sample], 0.02f * reference.back())
          << "at " << (sample + 1) * 0.1f << " s";
  }
}

TEST_F(YiDongViewTest, RecordsOnTheFirstRunningFrameAndEveryTwoSecondsOfPlay) {
  Play({0.0f, 0.5f, 1.9f, 2.1f, 3.0f, 4.0f, 4.5f});
  EXPECT_EQ(HistoryTimes(), (std::vector<float>{0.0f, 0.0f, 2.1f, 4.0f}));
  EXPECT_EQ(controller().time_Fuhuo, 6);
}

struct ReviveCase {
  const char* name;
  std::vector<float> times;
  /// Where the ball goes back to (its x) and the play time it gets.
  float x;
  float time;
  std::vector<float> history;
};

std::vector<float> EveryHalfSecondTo(float end) {
  std::vector<float> times;
  for (int i = 0; i * 0.5f <= end; ++i) times.push_back(i * 0.5f);
  return times;
}

class ReviveTest : public YiDongViewTest, public testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveTest, GoesBackToTheThirdNewestEntry) {
  const ReviveCase& c = GetParam();
  Play(c.times);
  Publish("Resurrection");
  EXPECT_EQ(ball().GetTransform().Position(), glm::vec3(c.x, 0.0f, 0.0f));
  EXPECT_EQ(GameTimeView::timeSpend, c.time);
  EXPECT_FALSE(GameTimeView::kaiShiYouXi);
  EXPECT_FALSE(body().IsKinematic());
  EXPECT_EQ(HistoryTimes(), c.history);
}

// The start entry sits at the origin; the running entries at x = 10 + their time.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReviveTest,
    testing::Values(
        ReviveCase{"OneEntry", {}, 0.0f, 0.0f, {0.0f}},
        ReviveCase{"TwoEntries", {0.0f, 1.5f}, 0.0f, 0.0f, {0.0f, 0.0f}},
        ReviveCase{"ThreeEntries", {0.0f, 1.0f, 2.0f, 3.0f}, 0.0f, 0.0f, {0.0f}},
        ReviveCase{"At9_5Seconds", EveryHalfSecondTo(9.5f), 14.0f, 4.0f, {0.0f, 0.0f, 2.0f, 4.0f}}),
    [](const testing::TestParamInfo<ReviveCase>& info) { return std::string(info.param.name); });

TEST_F(YiDongViewTest, ASecondDeathSoonAfterAReviveGoesFurtherBack) {
  Play(EveryHalfSecondTo(9.5f));
  Publish("Resurrection");
  // Play resumes from 4 s; nothing is recorded before the old threshold of 10 s.
  Play({4.0f, 5.0f, 6.0f});
  EXPECT_EQ(HistoryTimes(), (std::vector<float>{0.0f, 0.0f, 2.0f, 4.0f}));
  Publish("Resurrection");
  EXPECT_EQ(ball().GetTransform().Position(), glm::vec3(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(GameTimeView::timeSpend, 0.0f);
  EXPECT_EQ(HistoryTimes(), (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
