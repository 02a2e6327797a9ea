/*
 * Checks that the follow camera holds a fixed offset in world space from its ball. The fixture
 * spawns both as siblings from one template; each test then moves, reparents or destroys the ball,
 * runs frames and compares the camera's position.
 */
#include <gtest/gtest.h>

#include "framework/BaseActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/gameplay/ball/BallTestScene.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// A level piece holding a ball and its follow camera side by side, as the player piece does.
class GameCameraViewTest : public balltest::BallTest {
 protected:
  GameCameraViewTest() {
    piece_ = &Spawn(
        {{"name", "Player"},
         {"children",
          {{{"name", "Sphere"},
            {"components", {{{"type", "Transform"}, {"localPosition", {1.0f, 0.5f, 2.0f}}}}}},
           {{"name", "Camera"},
            {"components", {{{"type", "GameCameraEntity"}, {"_Sphere", "#Sphere"}}}}}}}});
  }
  // Looks under the piece on each call, so it serves only while the ball is still there: not after
  // a test has reparented or destroyed it.
  engine::GameObject& Ball() { return *piece_->FindChild("Sphere"); }
  engine::GameObject& Camera() { return *piece_->FindChild("Camera"); }

  engine::GameObject* piece_ = nullptr;
};

TEST_F(GameCameraViewTest, StartsAtItsOffsetFromTheBallAndKeepsIt) {
  // The default offset (0, 6, -4) from the ball at (1, 0.5, 2).
  ExpectNear(Camera().GetTransform().Position(), {1.0f, 6.5f, -2.0f});
  Ball().GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
  Step();
  ExpectNear(Camera().GetTransform().Position(), {5.0f, 6.0f, -4.0f});
}

TEST_F(GameCameraViewTest, KeepsTheWorldOffsetWhenTheBallRidesAPlatform) {
  engine::GameObject& group = Scene().CreateObject("Group");
  group.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  // The true flag keeps the ball at (1, 0.5, 2) in the world. The group's move by (2, 1, 0) then
  // carries it to (3, 1.5, 2), and the offset (0, 6, -4) puts the camera at (3, 7.5, -2).
  Ball().GetTransform().SetParent(&group.GetTransform(), true);
  group.GetTransform().SetPosition({12.0f, 1.0f, 0.0f});
  Step();
  ExpectNear(Camera().GetTransform().Position(), {3.0f, 7.5f, -2.0f});
}

TEST_F(GameCameraViewTest, StaysWhereItIsOnceTheBallIsGone) {
  Ball().GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
  Step();
  Scene().Destroy(Ball());
  Step();
  Step();
  ExpectNear(Camera().GetTransform().Position(), {5.0f, 6.0f, -4.0f});
}

}  // namespace
