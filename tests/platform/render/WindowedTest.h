/*
 * Gives render tests a scene drawn into a real window, and the means to ask what colour a place in
 * it has. The X server is started once per test suite, while SetUp makes a new window and renderer
 * for each test and adds them to the runtime. DrawFrame runs one frame and returns its picture,
 * Project turns a world point into a pixel, and At reads that pixel. Pixels count from the lower
 * left in both.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "XvfbServer.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiComponents.h"
#include "platform/window/Window.h"
#include "tests/support/TestRuntime.h"

namespace testsupport {

using engine::GameObject;

struct Rgb {
  float r, g, b;
  // The usual Rec. 709 weights, which add up to 1: white gives 1 and pure green about 0.72.
  float Luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

/// A window on a private X server, drawing through the real renderer (Mesa's llvmpipe).
class WindowedTest : public RuntimeTest {
 protected:
  static constexpr glm::ivec2 kSize{640, 360};

  // One server serves the tests of a suite, which saves starting the process for each of them.
  static void SetUpTestSuite() { server_ = std::make_unique<XvfbServer>(); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Error();
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    engine::WindowOptions options;
    options.size = windowSize_;
    options.vsync = false;
    window_ = engine::Window::Create(options);
    ASSERT_TRUE(window_) << "no window on the private X server";
    // The renderer draws into the window, so the window has to exist first.
    renderer_ = engine::Renderer::Create(window_);
    ASSERT_TRUE(renderer_) << "the renderer's shaders did not build";
    Runtime().AddSystem(window_);
    Runtime().AddSystem(renderer_);
  }

  engine::Texture DrawFrame() {
    std::optional<engine::Texture> frame;
    // The callback writes to a local variable, so the capture has to be delivered within the one
    // frame run next. If it is not, the expectation fails and the caller gets a single black
    // pixel.
    renderer_->RequestCapture([&](const engine::Texture& drawn) { frame = drawn; });
    Frames(1);
    EXPECT_TRUE(frame.has_value());
    return frame.value_or(engine::Texture(1, 1, {0, 0, 0, 0}));
  }

 public:
  /// The colour at screen pixel `point` (origin lower left, as the UI counts).
  static Rgb At(const engine::Texture& frame, glm::vec2 point) {
    // Rows are stored from the top: in a 360 pixel frame y = 0 is row 359. Fractions are cut off
    // and bounds are not checked, so the point must lie inside the frame.
    int x = int(point.x), row = frame.Height() - 1 - int(point.y);
    const std::uint8_t* pixel = &frame.Pixels()[std::size_t(row * frame.Width() + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
  }

 protected:
  engine::MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                glm::vec4 colour) {
    GameObject& object = Scene().CreateObject(name);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    // A material of its own for each mesh, so a test can change one without touching the others.
    renderer.material = std::make_shared<engine::Material>();
    renderer.material->color = colour;
    renderer.material->glossiness = 0.2f;
    return renderer;
  }

  /// Where a world point shows on screen, through the camera's own matrices.
  glm::vec2 Project(const engine::Camera& camera, glm::vec3 world) const {
    glm::vec4 clip = camera.ProjectionMatrix(float(windowSize_.x) / float(windowSize_.y)) *
                     camera.ViewMatrix() * glm::vec4(world, 1.0f);
    // The division gives -1 to 1 across the screen, and 0 becomes the middle, (320, 180) at the
    // default size. The point must lie in front of the camera.
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * glm::vec2(windowSize_);
  }

  /// The window's size; a fixture may set another before SetUp.
  glm::ivec2 windowSize_ = kSize;
  static std::unique_ptr<XvfbServer> server_;
  std::shared_ptr<engine::Window> window_;
  std::shared_ptr<engine::Renderer> renderer_;
};

}  // namespace testsupport
