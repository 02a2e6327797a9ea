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
  /// A coin standing on its edge (90° about z), turning 2° a frame about its own y axis.
  engine::GameObject& Coin() {
    return Spawn({{"name", "Coin"},
                  {"components",
                   {{{"type", "Transform"}, {"localRotation", {0.0f, 0.0f, 90.0f}}},
                    {{"type", "CoinEntity"}, {"rot", {0.0f, 2.0f, 0.0f}}}}}});
  }
};

TEST_F(CoinViewTest, TurnsByRotEveryFrameAboutItsOwnAxesWhateverTheFrameTime) {
  // 45 frames of 2° are a quarter turn about the coin's own y axis, which the tilt points along
  // world -x: the coin's forward (+z) swings to +x, and the tilt then lifts it to world +y.
  for (float frameTime : {1.0f / 30.0f, 1.0f / 120.0f}) {
    SCOPED_TRACE(frameTime);
    engine::GameObject& coin = Coin();
    for (int i = 0; i < 45; ++i) Runtime().Step(frameTime);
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
