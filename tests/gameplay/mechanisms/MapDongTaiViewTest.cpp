#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "framework/BaseActivity.h"
#include "gameplay/clock/GameTimeView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

namespace {

using mechanismstest::ExpectNear;

constexpr float kPi = std::numbers::pi_v<float>;
const glm::vec3 kCentre{1.0f, 2.0f, 3.0f};

/// A platform template standing at kCentre, tilted 10° about x by its template.
nlohmann::json Platform(const glm::vec3& amplitude, const glm::vec3& axis, float k) {
  return {{"name", "MapDongTai"},
          {"components",
           {{{"type", "Transform"},
             {"localPosition", {kCentre.x, kCentre.y, kCentre.z}},
             {"localRotation", {10.0f, 0.0f, 0.0f}}},
            {{"type", "MapDongTaiEntity"},
             {"weiZhiZong", {amplitude.x, amplitude.y, amplitude.z}},
             {"xuanZuangZong", {axis.x, axis.y, axis.z}},
             {"YunDongSuDuBeiSu", k}}}}};
}

class MapDongTaiViewTest : public mechanismstest::MechanismsTest {
 protected:
  /// One physics step at game time `t`.
  void StepAt(float t) {
    GameTimeView::timeSpend = t;
    Step();
  }
};

TEST_F(MapDongTaiViewTest, SwingsOnASineOfTheGameClock) {
  struct Case {
    const char* name;
    float t;
    float offset;
  };
  // k = 1 and an amplitude of 2 along x.
  const Case cases[] = {{"centre at 0", 0.0f, 0.0f},
                        {"+2 at pi/2", kPi / 2.0f, 2.0f},
                        {"-2 at 3pi/2", 3.0f * kPi / 2.0f, -2.0f},
                        {"centre again at 2pi", 2.0f * kPi, 0.0f}};
  engine::GameObject& platform = Spawn(Platform({2, 0, 0}, {0, 0, 0}, 1.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepAt(c.t);
    ExpectNear(platform.GetTransform().Position(), kCentre + glm::vec3(c.offset, 0.0f, 0.0f));
  }
}

TEST_F(MapDongTaiViewTest, OnlyTheFirstNonZeroAxisInTheOrderZXYMoves) {
  struct Case {
    const char* name;
    glm::vec3 amplitude;
    glm::vec3 offset;
  };
  // At t = pi/2 with k = 1 the sine is 1, so the chosen axis sits at its full amplitude.
  const Case cases[] = {{"x before y", {2, 3, 0}, {2, 0, 0}},
                        {"z before x and y", {2, 3, 1}, {0, 0, 1}},
                        {"y alone", {0, -3, 0}, {0, -3, 0}},
                        {"no axis: still", {0, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& platform = Spawn(Platform(c.amplitude, {0, 0, 0}, 1.0f));
    StepAt(kPi / 2.0f);
    ExpectNear(platform.GetTransform().Position(), kCentre + c.offset);
    ExpectNear(platform.GetTransform().EulerAngles(), {10, 0, 0}, 1e-3f);
  }
}

TEST_F(MapDongTaiViewTest, TurnsAtKDegreesPerSecondReplacingItsOwnRotation) {
  struct Case {
    const char* name;
    glm::vec3 axis;
    float k;
    glm::vec3 euler;
  };
  // After 3 s at k = 30 the platform has turned 90° about the chosen world axis; the template's
  // own 10° about x is gone. Only which component is non-zero matters, not its size or sign.
  const Case cases[] = {{"y selector 5", {0, 5, 0}, 30.0f, {0, 90, 0}},
                        {"y selector -1", {0, -1, 0}, 30.0f, {0, 90, 0}},
                        {"z before x", {1, 0, 1}, 30.0f, {0, 0, 90}},
                        {"x before y", {1, 1, 0}, 30.0f, {90, 0, 0}},
                        {"k = 0 keeps the identity", {0, 1, 0}, 0.0f, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& platform = Spawn(Platform({0, 0, 0}, c.axis, c.k));
    StepAt(3.0f);
    ExpectNear(platform.GetTransform().EulerAngles(), c.euler, 1e-2f);
    ExpectNear(platform.GetTransform().Position(), kCentre);
  }
}

TEST_F(MapDongTaiViewTest, KZeroStaysAtTheCentre) {
  engine::GameObject& platform = Spawn(Platform({4, 0, 0}, {0, 0, 0}, 0.0f));
  StepAt(7.0f);
  ExpectNear(platform.GetTransform().Position(), kCentre);
}

TEST_F(MapDongTaiViewTest, StandsWhileTheClockStands) {
  engine::GameObject& platform = Spawn(Platform({2, 0, 0}, {0, 1, 0}, 1.0f));
  StepAt(1.0f);
  const glm::vec3 position = platform.GetTransform().Position();
  const glm::quat rotation = platform.GetTransform().Rotation();
  for (int i = 0; i < 5; ++i) Step();
  ExpectNear(platform.GetTransform().Position(), position);
  EXPECT_EQ(platform.GetTransform().Rotation(), rotation);
}

TEST_F(MapDongTaiViewTest, TheCentreIsWherePlatformStoodRightAfterCopying) {
  // A group head whose child "MapDongTai" stands at local (0, 0, 5); the level file then moves the
  // head to (100, 0, 0), as the loader does after the copy.
  const nlohmann::json group = {
      {"name", "Group"},
      {"children",
       {{{"name", "MapDongTai"},
         {"components",
          {{{"type", "Transform"}, {"localPosition", {0.0f, 0.0f, 5.0f}}},
           {{"type", "MapDongTaiEntity"}, {"weiZhiZong", {2.0f, 0.0f, 0.0f}}}}}}}}};
  engine::GameObject& head = Spawn(group);
  head.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
  StepAt(kPi / 2.0f);
  ExpectNear(head.FindChild("MapDongTai")->GetTransform().Position(), {2.0f, 0.0f, 5.0f});
}

TEST_F(MapDongTaiViewTest, ADestroyedPlatformLeavesTheOtherMoving) {
  engine::GameObject& first = Spawn(Platform({2, 0, 0}, {0, 0, 0}, 1.0f));
  engine::GameObject& second = Spawn(Platform({0, 0, 2}, {0, 0, 0}, 1.0f));
  BaseActivity::_Destroy(&first);
  StepAt(kPi / 2.0f);
  ExpectNear(second.GetTransform().Position(), kCentre + glm::vec3(0, 0, 2));
}

TEST_F(MapDongTaiViewTest, APlatformRemovedWithoutItsViewLeavesTheStepsAlone) {
  // A member copy goes with its group head without a hook of its own.
  engine::GameObject& gone = Spawn(Platform({2, 0, 0}, {0, 0, 0}, 1.0f));
  engine::GameObject& kept = Spawn(Platform({2, 0, 0}, {0, 0, 0}, 1.0f));
  Scene().Destroy(gone);
  StepAt(0.0f);
  StepAt(kPi / 2.0f);
  ExpectNear(kept.GetTransform().Position(), kCentre + glm::vec3(2, 0, 0));
}

}  // namespace
