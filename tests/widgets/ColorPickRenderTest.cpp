#include <gtest/gtest.h>

#include <memory>

#include "PickerScene.h"
#include "WindowedTest.h"
#include "framework/FrameworkTypes.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "widgets/ColorPick.h"

namespace {

using testsupport::Rgb;

class ColorPickRenderTest : public testsupport::WindowedTest {
 protected:
  ColorPickRenderTest() { ResetFrameworkStateForTests(); }
  ~ColorPickRenderTest() override { ResetFrameworkStateForTests(); }
};

void ExpectRgb(const Rgb& drawn, const Rgb& expected) {
  constexpr float kTolerance = 0.06f;
  EXPECT_NEAR(drawn.r, expected.r, kTolerance);
  EXPECT_NEAR(drawn.g, expected.g, kTolerance);
  EXPECT_NEAR(drawn.b, expected.b, kTolerance);
}

TEST_F(ColorPickRenderTest, TheSquareAndTheBarAreDrawnAndTheSquareFollowsAHuePick) {
  engine::GameObject& canvas = Scene().CreateObject("Canvas");
  canvas.ReplaceTransform(std::make_shared<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::GraphicRaycaster>();
  // The 640 x 360 window shows the reference screen at 1/3: the square covers x 100..300 and the
  // bar x 375..425 of the window, both over y 80..280.
  widgetstest::PickerLayout layout;
  layout.squareCentre = {600, 540};
  layout.squareSize = {600, 600};
  layout.barCentre = {1200, 540};
  layout.barSize = {150, 600};
  widgetstest::MakePicker(Scene(), canvas, layout);

  // The square's picture is drawn texel for pixel; sampled 5 pixels in from its edges, 1/40 of
  // the way across.
  engine::Texture frame = DrawFrame();
  {
    SCOPED_TRACE("square");
    ExpectRgb(At(frame, {105, 275}), {0.975f, 0.951f, 0.951f});  // Top left: almost white.
    ExpectRgb(At(frame, {295, 275}), {0.975f, 0.024f, 0.024f});  // Top right: red.
    ExpectRgb(At(frame, {200, 85}), {0.025f, 0.013f, 0.013f});   // Bottom: black.
  }
  {
    // Each of the bar's 50 rows is 4 pixels tall; these pixels lie mostly on rows 0, 24 and 49.
    SCOPED_TRACE("bar");
    ExpectRgb(At(frame, {400, 278}), {1.0f, 0.0f, 0.12f});   // Top: hue 0.02.
    ExpectRgb(At(frame, {400, 182}), {0.0f, 0.985f, 1.0f});  // Middle: cyan.
    ExpectRgb(At(frame, {400, 82}), {1.0f, 0.015f, 0.0f});   // Bottom: red.
  }

  auto& input = Runtime().Service<engine::Input>();
  input.PointerDown(0, {400, 180});
  input.PointerUp(0, {400, 180});
  Frames(1);
  frame = DrawFrame();
  SCOPED_TRACE("after picking cyan");
  ExpectRgb(At(frame, {295, 275}), {0.024f, 0.975f, 0.975f});
  ExpectRgb(At(frame, {105, 275}), {0.951f, 0.975f, 0.975f});
  // The result image: the square's centre, half-way to cyan and half-way to black.
  ExpectRgb(At(frame, {470, 180}), {0.25f, 0.5f, 0.5f});
}

}  // namespace
