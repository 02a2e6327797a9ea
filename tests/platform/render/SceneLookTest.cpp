#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WindowedTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Texture.h"

namespace {

using engine::GameObject;
using testsupport::Rgb;
using SceneLookTest = testsupport::WindowedTest;

/// A camera at the origin looking along +z over a plain background.
engine::Camera& AddCamera(engine::Scene& scene, glm::vec4 background) {
  GameObject& object = scene.CreateObject("Main Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
  camera.backgroundColor = background;
  return camera;
}

TEST_F(SceneLookTest, AntiAliasingBlendsTheEdgeOfABoxAndOffDrawsItHard) {
  AddCamera(Scene(), {0.0f, 0.0f, 0.0f, 1.0f});
  Scene().CreateObject("Sun").AddComponent<engine::Light>().shadows = false;
  // A face turned to the camera, tilted so that its edges cross the pixel rows at a slant.
  auto& box = AddMesh("Box", engine::Mesh::Cube(), {1.0f, 1.0f, 1.0f, 1.0f});
  box.GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
  box.GetTransform().SetEulerAngles({0.0f, 0.0f, 20.0f});
  box.GetTransform().SetLocalScale(glm::vec3(2.0f));
  box.material->emission = 1.0f;
  box.castShadows = false;

  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    renderer_->SetAntiAliasing(on);
    engine::Texture frame = DrawFrame();
    float face = At(frame, glm::vec2(kSize) * 0.5f).Luminance();
    ASSERT_GT(face, 0.3f);
    int between = 0;
    for (int y = 0; y < kSize.y; ++y)
      for (int x = 0; x < kSize.x; ++x) {
        float l = At(frame, {float(x), float(y)}).Luminance();
        between += l > 0.2f * face && l < 0.8f * face;
      }
    // The box's outline is some 620 pixels long; a blended edge shows along most of it.
    if (on)
      EXPECT_GT(between, 400);
    else
      EXPECT_LT(between, 30);
  }
}

/// Window sizes from a tall phone to 21:9.
class SeaTest : public testsupport::WindowedTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  SeaTest() { windowSize_ = GetParam(); }
};

TEST_P(SeaTest, TheSeaFillsTheLowerScreenToItsCorners) {
  GameObject& cameraObject = Scene().CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 6.0f, -8.0f});
  cameraObject.GetTransform().SetEulerAngles({20.0f, 35.0f, 0.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  Scene().CreateObject("Sun").AddComponent<engine::Light>().GetTransform().SetEulerAngles(
      {50.0f, -30.0f, 0.0f});
  // The levels' sea: a death zone's wide box well below the roads.
  auto& water = AddMesh("Sea", engine::Mesh::Cube(), {0.1f, 0.27f, 0.42f, 1.0f});
  water.GetTransform().SetPosition({0.0f, -12.0f, 0.0f});
  water.GetTransform().SetLocalScale({2000.0f, 1.0f, 2000.0f});
  engine::Texture frame = DrawFrame();
  // Every pixel of the lower third, to the very corners, is sea: bluer than it is red, and
  // darker than the bright band of the horizon.
  glm::ivec2 size = GetParam();
  float horizon =
      Rgb{camera.skyHorizonColor.r, camera.skyHorizonColor.g, camera.skyHorizonColor.b}.Luminance();
  for (int y = 0; y < size.y / 3; ++y)
    for (int x = 0; x < size.x; ++x) {
      Rgb pixel = At(frame, {float(x), float(y)});
      ASSERT_GT(pixel.b, pixel.r + 0.1f) << "at " << x << "," << y;
      ASSERT_LT(pixel.Luminance(), 0.8f * horizon) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, SeaTest,
                         ::testing::Values(glm::ivec2(360, 640), glm::ivec2(640, 360),
                                           glm::ivec2(840, 360)),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
