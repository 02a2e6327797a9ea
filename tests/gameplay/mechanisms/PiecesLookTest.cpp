#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "WindowedTest.h"
#include "framework/BaseActivity.h"
#include "framework/FrameworkTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

namespace {

using engine::GameObject;
using testsupport::Rgb;

/// What a piece looks like on screen over a black background: its mean colour, and how much of
/// its bounding box it fills (a disc fills about 0.79 of it, a square seen square-on all of it).
struct Look {
  Rgb mean{0, 0, 0};
  float luminance = 0.0f;
  float fill = 0.0f;
};

/// The shipped coin and switch pieces, drawn through the real renderer.
class PiecesLookTest : public testsupport::WindowedTest {
 protected:
  PiecesLookTest() : content_(ROLLAWAY_SOURCE_CONTENT) {}
  void SetUp() override {
    WindowedTest::SetUp();
    mechanismstest::RegisterMechanismsTypes();
    ResetFrameworkStateForTests();
    Scene().CreateObject("Sun").AddComponent<engine::Light>().GetTransform().SetEulerAngles(
        {50.0f, -30.0f, 0.0f});
    GameObject& cameraObject = Scene().CreateObject("Main Camera");
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    camera_->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera_->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
  }
  void TearDown() override { ResetFrameworkStateForTests(); }

  GameObject& Copy(const std::string& piece) {
    auto source = content_.LoadTemplate("Prefabs/Pieces/" + piece);
    EXPECT_TRUE(source) << piece;
    return *BaseActivity::_Instantiate(source, nullptr);
  }
  /// The camera `distance` metres from `target`, looking at it from `pitch` degrees above.
  void LookAt(glm::vec3 target, float pitch, float distance) {
    engine::Transform& eye = camera_->GetTransform();
    eye.SetEulerAngles({pitch, 0.0f, 0.0f});
    eye.SetPosition(target - eye.Forward() * distance);
  }
  Look Measure() {
    engine::Texture frame = DrawFrame();
    Look look;
    int count = 0, left = frame.Width(), right = -1, bottom = frame.Height(), top = -1;
    for (int y = 0; y < frame.Height(); ++y)
      for (int x = 0; x < frame.Width(); ++x) {
        Rgb pixel = At(frame, {float(x), float(y)});
        if (pixel.Luminance() < 0.03f) continue;
        look.mean = {look.mean.r + pixel.r, look.mean.g + pixel.g, look.mean.b + pixel.b};
        look.luminance += pixel.Luminance();
        ++count;
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
      }
    EXPECT_GT(count, 500) << "the piece is in view";
    if (count == 0) return look;
    float n = float(count);
    look.mean = {look.mean.r / n, look.mean.g / n, look.mean.b / n};
    look.luminance /= n;
    look.fill = n / float((right - left + 1) * (top - bottom + 1));
    return look;
  }

  engine::Resources content_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(PiecesLookTest, ACoinShinesBrighterThanTheFlatGoldOfOld) {
  GameObject& coin = Copy("Coin");
  LookAt(coin.GetTransform().Position(), 0.0f, 2.0f);
  Look shipped = Measure();
  // The coin before: a plain metallic gold, no picture on its faces and no glow of its own.
  auto& disc = *coin.Child(0).GetComponent<engine::MeshRenderer>();
  auto flat = std::make_shared<engine::Material>();
  flat->color = {1.0f, 0.78f, 0.18f, 1.0f};
  flat->glossiness = 0.85f;
  flat->metallic = 1.0f;
  disc.material = flat;
  Look before = Measure();
  EXPECT_GT(shipped.luminance, 1.3f * before.luminance);
  EXPECT_GT(shipped.mean.r, shipped.mean.b + 0.3f) << "still gold";
}

TEST_F(PiecesLookTest, ASwitchDiffersFromACoinInColourAndShape) {
  // Each seen as a player meets it face on: the coin standing up, the switch from above.
  GameObject& coin = Copy("Coin");
  LookAt(coin.GetTransform().Position(), 0.0f, 2.0f);
  Look coinLook = Measure();
  BaseActivity::_Destroy(&coin);
  Frames(1);
  GameObject& piece = Copy("KaiGuan");
  LookAt(piece.GetTransform().Position(), 90.0f, 2.0f);
  Look switchLook = Measure();

  float colour = std::abs(coinLook.mean.r - switchLook.mean.r) +
                 std::abs(coinLook.mean.g - switchLook.mean.g) +
                 std::abs(coinLook.mean.b - switchLook.mean.b);
  EXPECT_GT(colour, 0.3f);
  EXPECT_LT(coinLook.fill, 0.85f) << "round";
  EXPECT_GT(switchLook.fill, 0.92f) << "square";
}

}  // namespace
