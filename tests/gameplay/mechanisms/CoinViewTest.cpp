#include <gtest/gtest.h>

#include <cmath>

#include "framework/BaseActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

namespace {

using mechanismstest::ExpectNear;

class CoinViewTest : public mechanismstest::MechanismsTest {
 protected:
  /// A coin standing on its edge (90° about z), turning `degrees` per 1/60 s about its own y axis.
  engine::GameObject& Coin(float degrees = 2.0f) {
    return Spawn({{"name", "Coin"},
                  {"components",
                   {{{"type", "Transform"}, {"localRotation", {0.0f, 0.0f, 90.0f}}},
                    {{"type", "CoinEntity"}, {"rot", {0.0f, degrees, 0.0f}}}}}});
  }
};

TEST_F(CoinViewTest, TurnsByRotPerSixtiethOfASecondAboutItsOwnAxesAtAnyFrameRate) {
  // 1.5 s at 1° per 1/60 s is a quarter turn about the coin's own y axis, which the tilt points
  // along world -x: the coin's forward (+z) swings to +x, and the tilt then lifts it to world +y.
  for (int framesPerSecond : {30, 60, 120, 240}) {
    SCOPED_TRACE(framesPerSecond);
    engine::GameObject& coin = Coin(1.0f);
    for (int i = 0; i < framesPerSecond * 3 / 2; ++i) Runtime().Step(1.0f / float(framesPerSecond));
    ExpectNear(coin.GetTransform().Forward(), {0, 1, 0});
    ExpectNear(coin.GetTransform().Up(), {-1, 0, 0});
  }
}

TEST_F(CoinViewTest, DefaultsToTwoDegreesAboutEachAxis) {
  engine::GameObject& coin = Spawn({{"name", "Coin"}, {"components", {{{"type", "CoinEntity"}}}}});
  Frames(1);
  const glm::quat expected = engine::QuatFromEuler({2.0f, 2.0f, 2.0f});
  EXPECT_NEAR(std::abs(glm::dot(coin.GetTransform().LocalRotation(), expected)), 1.0f, 1e-6f);
}

TEST_F(CoinViewTest, ACollectedCoinKeepsSpinning) {
  engine::GameObject& coin = Coin();
  BaseActivity::_SetActive(false, &coin);
  for (int i = 0; i < 45; ++i) Frames(1);
  ExpectNear(coin.GetTransform().Forward(), {0, 1, 0});
}

TEST_F(CoinViewTest, ACoinRemovedWithoutItsViewLeavesTheOthersSpinning) {
  engine::GameObject& gone = Coin();
  engine::GameObject& kept = Coin();
  Scene().Destroy(gone);
  for (int i = 0; i < 45; ++i) Frames(1);
  ExpectNear(kept.GetTransform().Forward(), {0, 1, 0});
}

}  // namespace
