/*
 * Draws small scenes and canvases through the real renderer and judges them by the colours of
 * chosen pixels, with no stored pictures to compare against. Each test builds its objects in
 * Scene(), draws with DrawFrame and reads the returned texture with At; where a 3D camera is used,
 * Project finds the pixel on which a world point lands. Lit surfaces are checked by margins
 * between channels or by ratios of luminance within one frame, so the exact shade does not matter.
 * A change to the scene must come before the DrawFrame that is to show it, since the texture holds
 * that one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "WindowedTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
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
  // Full strength keeps the shadowed pixel well clear of the 0.7 limit checked below.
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
  // With no size added to the anchors the label is exactly its anchor area: x from 0 to 320 and y
  // from 180 to 360 in the 640 x 360 window, the quarter whose pixels are counted below.
  labelRect->SetSizeDelta({0.0f, 0.0f});
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 120;
  text.color = {0.0f, 1.0f, 0.0f, 1.0f};
  text.alignment = engine::Text::Alignment::MiddleCenter;
  // The first two characters keep text.color, green, and the tagged two turn magenta, so one label
  // shows both that the glyphs are found and that the colour tag is obeyed.
  text.SetText("你好<color=#ff00ff>世界</color>");

  engine::Texture frame = DrawFrame();

  // A point on the ball facing both the camera and the sun.
  Rgb ball = At(frame, Project(camera, {-0.25f, 0.75f, -0.35f}));
  EXPECT_GT(ball.r, ball.g + 0.3f);
  EXPECT_GT(ball.r, ball.b + 0.3f);
  // The shadow's middle: the ball's centre carried down the light's direction to the ground.
  glm::vec3 toGround = sun.GetTransform().Forward();
  // Dividing by -toGround.y gives the distance along the light at which it has dropped half a
  // metre, so the light must point downwards. At a pitch of 50 degrees it drops about 0.77 per
  // unit: 0.5 / 0.77 is 0.65, which puts the shadow's middle some 0.42 to the right of the ball.
  glm::vec3 shadowCentre = glm::vec3(0.0f, 0.5f, 0.0f) + toGround * (0.5f / -toGround.y);
  glm::vec3 away = glm::normalize(glm::vec3(toGround.x, 0.0f, toGround.z));
  // The middle of the shadow lies partly under the ball, so the sample moves 0.3 further from the
  // light, to about x = 0.72. That is still inside the shadow and no longer covered by the ball.
  Rgb shadowed = At(frame, Project(camera, shadowCentre + away * 0.3f));
  Rgb lit = At(frame, Project(camera, {2.5f, 0.0f, 1.0f}));
  // The lit point is on the same plane in the same frame, so the ratio holds whatever the overall
  // brightness.
  EXPECT_LT(shadowed.Luminance(), 0.7f * lit.Luminance());

  int green = 0, magenta = 0;
  for (int y = kSize.y / 2; y < kSize.y; ++y)
    for (int x = 0; x < kSize.x / 2; ++x) {
      Rgb pixel = At(frame, {float(x), float(y)});
      // A true comparison adds one. Green needs blue below 0.4 and magenta needs it above 0.8, so
      // no pixel counts for both, and blended glyph edges that miss the limits count for neither.
      green += pixel.g > 0.8f && pixel.r < 0.4f && pixel.b < 0.4f;
      magenta += pixel.r > 0.8f && pixel.b > 0.8f && pixel.g < 0.4f;
    }
  EXPECT_GT(green, 200);
  EXPECT_GT(magenta, 200);
}

// Takes two casters through the changes that matter to a shadow map kept between frames: new,
// still, moved, still again, removed, and one taking the place of another. A shadow left behind by
// a kept map shows as true where false is expected, and a lost one the other way round.
TEST_F(RenderTest, ShadowsFollowMovingCastersAndStayWithStillOnes) {
  GameObject& cameraObject = Scene().CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 6.0f, -7.0f});
  cameraObject.GetTransform().SetEulerAngles({40.0f, 0.0f, 0.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  GameObject& sun = Scene().CreateObject("Directional Light");
  sun.GetTransform().SetEulerAngles({60.0f, 90.0f, 0.0f});
  sun.AddComponent<engine::Light>().shadowStrength = 1.0f;
  AddMesh("Plane", engine::Mesh::Plane(), {0.8f, 0.8f, 0.8f, 1.0f});
  // The three places are far enough apart that a shadow at one does not darken the sample of
  // another. All are half a metre up, the height at which a unit box or ball rests on the plane.
  const glm::vec3 before{-0.5f, 0.5f, -1.5f}, after{0.5f, 0.5f, 2.0f}, boxPlace{-2.5f, 0.5f, 1.0f};
  GameObject& box = AddMesh("Box", engine::Mesh::Cube(), {0.2f, 0.6f, 0.2f, 1.0f}).GetGameObject();
  box.GetTransform().SetPosition(boxPlace);
  GameObject& ball =
      AddMesh("Ball", engine::Mesh::Sphere(), {0.9f, 0.1f, 0.1f, 1.0f}).GetGameObject();
  ball.GetTransform().SetPosition(before);

  // Where the shadow of something centred half a metre up lies on the ground, a little way out
  // from its foot so the caster itself does not hide it; darker than open ground when cast.
  glm::vec3 toGround = sun.GetTransform().Forward();
  glm::vec3 away = glm::normalize(glm::vec3(toGround.x, 0.0f, toGround.z));
  // Compares the ground beside a place with open ground in the same frame. With the sun at 60
  // degrees a centre at x = -0.5 and y = 0.5 throws its shadow 0.29 to the right, and the extra
  // 0.3 puts the sample near x = 0.09.
  auto shadowed = [&](const engine::Texture& frame, glm::vec3 centre) {
    glm::vec3 ground = centre + toGround * (centre.y / -toGround.y) + away * 0.3f;
    float open = At(frame, Project(camera, {2.0f, 0.0f, -3.0f})).Luminance();
    return At(frame, Project(camera, ground)).Luminance() < 0.7f * open;
  };
  struct Expected {
    bool before, after, boxPlace;
  };
  // Draws exactly one frame per call, so the calls below are consecutive frames and their order is
  // part of the test: "still" means unchanged since the call before. The trace names the step that
  // failed.
  auto check = [&](const char* when, Expected expected) {
    SCOPED_TRACE(when);
    engine::Texture frame = DrawFrame();
    EXPECT_EQ(shadowed(frame, before), expected.before);
    EXPECT_EQ(shadowed(frame, after), expected.after);
    EXPECT_EQ(shadowed(frame, boxPlace), expected.boxPlace);
  };
  check("first frame, everything new", {true, false, true});
  check("everything still", {true, false, true});
  ball.GetTransform().SetPosition(after);
  check("the ball moved", {false, true, true});
  check("the ball still again", {false, true, true});
  // The box stays still while the ball goes, so a map kept from the last frame would still hold
  // the ball's shadow.
  ball.SetActive(false);
  check("the ball gone", {false, false, true});
  box.GetTransform().SetPosition(before);
  // The box's old place has to clear and the ball's first place has to darken again, this time
  // from another caster.
  check("the box moved to where the ball was", {true, false, false});
}

/// How a ball looks: the mean colour of the pixels inside a circle and its brightest highlight.
struct Look {
  Rgb mean;
  float peak;
};

// Walks the square around the circle and skips its corners. The circle must lie inside the frame,
// because At does not check bounds, and must hold at least one pixel, because the sums are divided
// by the count.
Look LookInCircle(const engine::Texture& frame, glm::vec2 centre, float radius) {
  Rgb sum{0, 0, 0};
  float peak = 0.0f;
  int count = 0;
  for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y)
    for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
      if (glm::length(glm::vec2(x, y) - centre) > radius) continue;
      Rgb pixel = RenderTest::At(frame, {float(x), float(y)});
      sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b};
      peak = std::max(peak, pixel.Luminance());
      ++count;
    }
  return {{sum.r / float(count), sum.g / float(count), sum.b / float(count)}, peak};
}

// Adds up the differences of the three mean channels and of the peak, so a highlight alone can set
// two balls apart. Means that differ by 0.05 in each channel with equal peaks give 0.15, above the
// 0.1 asked for below.
float Distance(const Look& a, const Look& b) {
  return std::abs(a.mean.r - b.mean.r) + std::abs(a.mean.g - b.mean.g) +
         std::abs(a.mean.b - b.mean.b) + std::abs(a.peak - b.peak);
}

TEST_F(RenderTest, MatteGlossyAndMetallicBallsLookDifferent) {
  GameObject& cameraObject = Scene().CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  Scene().CreateObject("Sun").AddComponent<engine::Light>().GetTransform().SetEulerAngles(
      {30.0f, 20.0f, 0.0f});
  auto& ball = AddMesh("Ball", engine::Mesh::Sphere(), {0.2f, 0.4f, 0.9f, 1.0f});
  struct Surface {
    const char* name;
    float glossiness, metallic;
  };
  const Surface surfaces[] = {
      {"matte", 0.0f, 0.0f}, {"glossy", 0.95f, 0.0f}, {"metallic", 0.95f, 1.0f}};
  std::vector<Look> looks;
  // The camera looks straight at the origin, so this is the middle of the window, (320, 180), and
  // the circle of radius 60 stays well inside the frame.
  glm::vec2 centre = Project(camera, {0.0f, 0.0f, 0.0f});
  for (const Surface& surface : surfaces) {
    // The one material is changed in place between frames. Shape, light and camera stay as they
    // are, so a difference between the looks comes from these two values.
    ball.material->glossiness = surface.glossiness;
    ball.material->metallic = surface.metallic;
    engine::Texture frame = DrawFrame();
    looks.push_back(LookInCircle(frame, centre, 60.0f));
  }
  // Starting j after i compares each pair once: matte with glossy, matte with metallic, glossy
  // with metallic.
  for (std::size_t i = 0; i < looks.size(); ++i)
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      SCOPED_TRACE(std::string(surfaces[i].name) + " vs " + surfaces[j].name);
      EXPECT_GT(Distance(looks[i], looks[j]), 0.1f);
    }
}

// The ball has no texture and shares the frame with a plane that has one, so the test fails if the
// plane's texture carries over to the ball or the ball's plain look to the plane.
TEST_F(RenderTest, TexturedAndPlainMaterialsDrawnInOneFrame) {
  GameObject& cameraObject = Scene().CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 4.0f, -6.0f});
  cameraObject.GetTransform().SetEulerAngles({35.0f, 0.0f, 0.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  Scene().CreateObject("Sun").AddComponent<engine::Light>().GetTransform().SetEulerAngles(
      {60.0f, 0.0f, 0.0f});
  // Rows of the lower texture half red, of the upper half green. The plane's v runs from its
  // x = 5 edge (v = 0) to its x = -5 edge, so red lies right (+x) and green left.
  constexpr int kSide = 16;
  // Four bytes a pixel in the order red, green, blue, alpha, row after row: 16 x 16 x 4 = 1024
  // bytes. Rows 0 to 7 are red and rows 8 to 15 green.
  std::vector<std::uint8_t> pixels;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      pixels.insert(pixels.end(), {std::uint8_t(row < kSide / 2 ? 255 : 0),
                                   std::uint8_t(row < kSide / 2 ? 0 : 255), 0, 255});
  auto& plane = AddMesh("Plane", engine::Mesh::Plane(), {1.0f, 1.0f, 1.0f, 1.0f});
  plane.material->mainTexture = std::make_shared<engine::Texture>(kSide, kSide, pixels);
  AddMesh("Ball", engine::Mesh::Sphere(), {0.1f, 0.2f, 0.9f, 1.0f})
      .GetTransform()
      .SetPosition({0.0f, 0.5f, -2.0f});

  engine::Texture frame = DrawFrame();
  // At x = 2.5 v is 0.25, which is row 4 and red; at x = -2.5 v is 0.75, which is row 12 and
  // green. Both points lie in the middle of their half, far from the seam.
  Rgb right = At(frame, Project(camera, {2.5f, 0.0f, 1.0f}));
  Rgb left = At(frame, Project(camera, {-2.5f, 0.0f, 1.0f}));
  // This point is about 0.49 from the ball's centre, up and towards the camera, so it lies on the
  // side that the camera sees.
  Rgb ball = At(frame, Project(camera, {0.0f, 0.7f, -2.45f}));
  EXPECT_GT(right.r, right.g + 0.3f);
  EXPECT_GT(left.g, left.r + 0.3f);
  EXPECT_GT(ball.b, ball.r + 0.3f);
  EXPECT_GT(ball.b, ball.g + 0.2f);
}

TEST_F(RenderTest, ImagesShowTheirFillAmountAndDisabledButtonsTheirTint) {
  // No camera: the scene pass clears to black and the UI shows alone.
  GameObject& canvas = Scene().CreateObject("Canvas");
  canvas.ReplaceTransform(std::make_shared<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  // Adds an image that covers exactly the given part of the canvas, as fractions of its size. It
  // returns the object and not the image, so that the caller can add a button to it.
  auto addImage = [&](glm::vec2 anchorMin, glm::vec2 anchorMax) -> GameObject& {
    GameObject& object = Scene().CreateObject("Image", &canvas);
    auto rect = std::make_shared<engine::RectTransform>();
    object.ReplaceTransform(rect);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0.0f, 0.0f});
    object.AddComponent<engine::Image>();
    return object;
  };
  // The lower half of the screen: a bar filled from the left to one half.
  auto& bar = *addImage({0.0f, 0.0f}, {1.0f, 0.5f}).GetComponent<engine::Image>();
  bar.type = engine::Image::Type::Filled;
  bar.SetFillAmount(0.5f);
  // The upper half: a button that cannot be pressed.
  GameObject& buttonObject = addImage({0.0f, 0.5f}, {1.0f, 1.0f});
  auto& button = buttonObject.AddComponent<engine::Button>();
  button.SetInteractable(false);

  engine::Texture frame = DrawFrame();
  // Half of the bar's 640 pixels are filled, so x = 160 must be white and x = 480 must still show
  // the black background.
  EXPECT_GT(At(frame, {kSize.x * 0.25f, kSize.y * 0.25f}).Luminance(), 0.95f);
  EXPECT_LT(At(frame, {kSize.x * 0.75f, kSize.y * 0.25f}).Luminance(), 0.05f);
  // White times the disabled colour (0.784 grey at half opacity) over black.
  Rgb disabled = At(frame, {kSize.x * 0.5f, kSize.y * 0.75f});
  // The product is about 0.394. An untinted button would read 1 and a tint drawn without blending
  // 0.784, both far outside the tolerance.
  EXPECT_NEAR(disabled.g, 0.784f * 0.502f, 0.03f);
}

TEST_F(RenderTest, ATextureRedrawnInPlaceIsDrawnWithItsNewPixels) {
  GameObject& canvas = Scene().CreateObject("Canvas");
  canvas.ReplaceTransform(std::make_shared<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  struct Case {
    const char* name;
    bool mipmapped;
  };
  const Case cases[] = {{"with mipmaps", true}, {"without mipmaps", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A 2 x 2 picture over the whole screen: red, then redrawn green in place.
    auto texture = std::make_shared<engine::Texture>(
        2, 2,
        std::vector<std::uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255});
    // Both settings are tried because mipmaps are further copies of the picture, which have to
    // follow a redraw too.
    texture->SetMipmapped(c.mipmapped);
    GameObject& object = Scene().CreateObject("Picture", &canvas);
    auto rect = std::make_shared<engine::RectTransform>();
    object.ReplaceTransform(rect);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    object.AddComponent<engine::Image>().sprite = engine::Sprite::WholeTexture(texture);
    glm::vec2 centre = glm::vec2(kSize) * 0.5f;
    // The red frame has to be drawn before the pixels change; otherwise the green frame would show
    // a first use of the texture and say nothing about redrawing it. All four pixels are alike, so
    // filtering cannot alter the colour at the centre.
    Rgb red = At(DrawFrame(), centre);
    EXPECT_GT(red.r, 0.95f);
    EXPECT_LT(red.g, 0.05f);

    // The span gives access to the texture's own 16 bytes. Stepping by four rewrites red and green
    // and leaves blue at 0 and alpha at 255.
    std::span<std::uint8_t> pixels = texture->MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = 0;
      pixels[i + 1] = 255;
    }
    Rgb green = At(DrawFrame(), centre);
    EXPECT_LT(green.r, 0.05f);
    EXPECT_GT(green.g, 0.95f);
    // Each case covers the whole screen, so this picture is removed, and a frame run, before the
    // next one is made.
    Scene().Destroy(object);
    Frames(1);
  }
}

}  // namespace
