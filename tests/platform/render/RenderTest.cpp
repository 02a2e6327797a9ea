#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <optional>

#include "WindowedTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiComponents.h"
#include "platform/window/Window.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using testsupport::Rgb;
using RenderTest = testsupport::WindowedTest;

TEST_F(RenderTest, LitSphereOnAPlaneCastsItsShadowAndChineseTextIsDrawn) {
  GameObject& cameraObject = Scene().CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 3.0f, -6.0f});
  cameraObject.GetTransform().SetEulerAngles({25.0f, 0.0f, 0.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // The sun shines from the left and above, so the shadow falls to the right, in full view.
  GameObject& sun = Scene().CreateObject("Directional Light");
  sun.GetTransform().SetEulerAngles({50.0f, 90.0f, 0.0f});
  sun.AddComponent<engine::Light>().shadowStrength = 1.0f;
  AddMesh("Plane", engine::Mesh::Plane(), {0.8f, 0.8f, 0.8f, 1.0f});
  AddMesh("Sphere", engine::Mesh::Sphere(), {0.9f, 0.1f, 0.1f, 1.0f})
      .GetTransform()
      .SetPosition({0.0f, 0.5f, 0.0f});

  GameObject& canvas = Scene().CreateObject("Canvas");
  canvas.ReplaceTransform(std::make_shared<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  GameObject& label = Scene().CreateObject("Label", &canvas);
  auto labelRect = std::make_shared<engine::RectTransform>();
  label.ReplaceTransform(labelRect);
  // The upper left quarter of the reference screen.
  labelRect->SetAnchorMin({0.0f, 0.5f});
  labelRect->SetAnchorMax({0.5f, 1.0f});
  labelRect->SetSizeDelta({0.0f, 0.0f});
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 120;
  text.color = {0.0f, 1.0f, 0.0f, 1.0f};
  text.alignment = engine::Text::Alignment::MiddleCenter;
  text.SetText("你好<color=#ff00ff>世界</color>");

  engine::Texture frame = DrawFrame();

  // A point on the ball facing both the camera and the sun.
  Rgb ball = At(frame, Project(camera, {-0.25f, 0.75f, -0.35f}));
  EXPECT_GT(ball.r, ball.g + 0.3f);
  EXPECT_GT(ball.r, ball.b + 0.3f);
  // The shadow's middle: the ball's centre carried down the light's direction to the ground.
  glm::vec3 toGround = sun.GetTransform().Forward();
  glm::vec3 shadowCentre = glm::vec3(0.0f, 0.5f, 0.0f) + toGround * (0.5f / -toGround.y);
  glm::vec3 away = glm::normalize(glm::vec3(toGround.x, 0.0f, toGround.z));
  Rgb shadowed = At(frame, Project(camera, shadowCentre + away * 0.3f));
  Rgb lit = At(frame, Project(camera, {2.5f, 0.0f, 1.0f}));
  EXPECT_LT(shadowed.Luminance(), 0.7f * lit.Luminance());

  int green = 0, magenta = 0;
  for (int y = kSize.y / 2; y < kSize.y; ++y)
    for (int x = 0; x < kSize.x / 2; ++x) {
      Rgb pixel = At(frame, {float(x), float(y)});
      green += pixel.g > 0.8f && pixel.r < 0.4f && pixel.b < 0.4f;
      magenta += pixel.r > 0.8f && pixel.b > 0.8f && pixel.g < 0.4f;
    }
  EXPECT_GT(green, 200);
  EXPECT_GT(magenta, 200);
}

}  // namespace
