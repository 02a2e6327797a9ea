#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <optional>

#include "XvfbServer.h"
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

// Mesa and the X client libraries keep allocations until exit; they are not ours to chase.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace {

using engine::GameObject;

struct Rgb {
  float r, g, b;
  float Luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

/// A window on a private X server, drawing through the real renderer (Mesa's llvmpipe).
class RenderTest : public testsupport::RuntimeTest {
 protected:
  static constexpr glm::ivec2 kSize{640, 360};

  static void SetUpTestSuite() { server_ = std::make_unique<testsupport::XvfbServer>(); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Error();
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    engine::WindowOptions options;
    options.size = kSize;
    options.vsync = false;
    window_ = engine::Window::Create(options);
    ASSERT_TRUE(window_) << "no window on the private X server";
    renderer_ = engine::Renderer::Create(window_);
    ASSERT_TRUE(renderer_) << "the renderer's shaders did not build";
    Runtime().AddSystem(window_);
    Runtime().AddSystem(renderer_);
  }

  engine::Texture DrawFrame() {
    std::optional<engine::Texture> frame;
    renderer_->RequestCapture([&](const engine::Texture& drawn) { frame = drawn; });
    Frames(1);
    EXPECT_TRUE(frame.has_value());
    return frame.value_or(engine::Texture(1, 1, {0, 0, 0, 0}));
  }

  /// The colour at screen pixel `point` (origin lower left, as the UI counts).
  static Rgb At(const engine::Texture& frame, glm::vec2 point) {
    int x = int(point.x), row = frame.Height() - 1 - int(point.y);
    const std::uint8_t* pixel = &frame.Pixels()[std::size_t(row * frame.Width() + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
  }

  engine::MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                glm::vec4 colour) {
    GameObject& object = Scene().CreateObject(name);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::make_shared<engine::Material>();
    renderer.material->color = colour;
    renderer.material->glossiness = 0.2f;
    return renderer;
  }

  /// Where a world point shows on screen, through the camera's own matrices.
  glm::vec2 Project(const engine::Camera& camera, glm::vec3 world) const {
    glm::vec4 clip = camera.ProjectionMatrix(float(kSize.x) / float(kSize.y)) *
                     camera.ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * glm::vec2(kSize);
  }

  static std::unique_ptr<testsupport::XvfbServer> server_;
  std::shared_ptr<engine::Window> window_;
  std::shared_ptr<engine::Renderer> renderer_;
};

std::unique_ptr<testsupport::XvfbServer> RenderTest::server_;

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
