/*
 * Checks the colour picker's arithmetic, the pixels of its two generated pictures and its answers
 * to the pointer. The two static colour functions are tried with plain numbers, then a built
 * picker is read back through its textures, markers and result colour. Pointer tests turn an
 * offset from a widget's centre into a screen position, send the input and run a frame before they
 * look. Published events pile up across the cases of a loop, so the list is cleared at the start
 * of each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "PickerScene.h"
#include "WidgetsTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "widgets/ColorPick.h"

namespace {

using Bytes = glm::u8vec4;

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kCyan{0, 1, 1, 1};

void ExpectColour(const glm::vec4& actual, const glm::vec4& expected) {
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-5f) << "channel " << k;
}

// Pointer positions pass through the screen's 2/3 scale, so points come back a hair off.
void ExpectPoint(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

/// Pixel (column, row) of a picture, rows counted from the top.
Bytes PixelAt(const engine::Texture& texture, int column, int row) {
  // Pixels are stored row by row at 4 bytes each: in a picture 200 wide, pixel (199, 0) starts at
  // byte 796 and pixel (0, 1) at byte 800.
  const std::uint8_t* pixel =
      &texture
           .Pixels()[(std::size_t(row) * std::size_t(texture.Width()) + std::size_t(column)) * 4];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class ColorPickTest : public widgetstest::WidgetsTest {
 protected:
  // The picker is built from layout_, so layout_ must stay declared before picker_: members are
  // initialised in order of declaration.
  ColorPickTest() : picker_(widgetstest::MakePicker(Scene(), MakeCanvas("Canvas", 0), layout_)) {
    Frames(1);
  }

  const engine::Texture& Square() const { return *picker_.Saturation_Sprite->texture; }
  glm::vec2 ScreenAt(glm::vec2 centre, glm::vec2 offset) const { return Screen(centre + offset); }
  glm::vec2 MarkerOf(const engine::Handle<engine::RectTransform>& marker) const {
    return marker->AnchoredPosition();
  }

  widgetstest::PickerLayout layout_;
  ColorPick& picker_;
};

TEST_F(ColorPickTest, HueRunsRoundTheColourCircle) {
  struct Case {
    float y;
    glm::vec4 colour;
  };
  // Going down from 0 the hue passes red, magenta, blue, cyan, green, yellow and red again, one
  // step per sixth. 0.25 lies half-way between magenta (1/6) and blue (1/3), hence half red. The
  // last two cases show that y is clamped and not wrapped: wrapped, -0.5 and 1.5 would both land
  // on 0.5, which is cyan.
  const Case cases[] = {
      {0.0f, kRed},
      {1.0f / 6, {1, 0, 1, 1}},
      {0.25f, {0.5f, 0, 1, 1}},
      {1.0f / 3, {0, 0, 1, 1}},
      {0.5f, kCyan},
      {2.0f / 3, {0, 1, 0, 1}},
      {0.75f, {0.5f, 1, 0, 1}},
      {5.0f / 6, {1, 1, 0, 1}},
      {1.0f, kRed},
      {-0.5f, kRed},
      {1.5f, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    ExpectColour(ColorPick::GetHue(c.y), c.colour);
  }
}

TEST_F(ColorPickTest, SaturationWhitensToTheLeftAndDarkensDownward) {
  struct Case {
    const char* name;
    glm::vec4 colour;
    float x, y;
    glm::vec4 result;
  };
  // x moves from white to the given colour, then y darkens the outcome. For red at (0.5, 0.5),
  // whitening gives (1, 0.5, 0.5) and halving that gives (0.5, 0.25, 0.25). Alpha comes out as 1
  // even when the input has 0.3.
  const Case cases[] = {
      {"left edge is white", kRed, 0, 0, {1, 1, 1, 1}},
      {"right edge is the hue", kRed, 1, 0, kRed},
      {"half-way both ways", kRed, 0.5f, 0.5f, {0.5f, 0.25f, 0.25f, 1}},
      {"bottom is black", kCyan, 0.3f, 1, {0, 0, 0, 1}},
      {"black keeps alpha 1", {0.2f, 0.4f, 0.6f, 0.3f}, 0.7f, 1, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectColour(ColorPick::GetSaturation(c.colour, c.x, c.y), c.result);
  }
}

TEST_F(ColorPickTest, BothPicturesAreDrawnBeforeTheFirstFrame) {
  ASSERT_TRUE(picker_.Hue_Sprite && picker_.Saturation_Sprite);
  EXPECT_EQ(picker_.Hue->sprite, picker_.Hue_Sprite);
  EXPECT_EQ(picker_.Saturation->sprite, picker_.Saturation_Sprite);
  const engine::Texture& bar = *picker_.Hue_Sprite->texture;
  ASSERT_EQ(bar.Width(), 50);
  ASSERT_EQ(bar.Height(), 50);
  // Row r from the top has the hue (r + 1) / 50: 0.02 is red with 0.12 of blue.
  EXPECT_EQ(PixelAt(bar, 0, 0), Bytes(255, 0, 30, 255));
  // Row 24 has the hue 25 / 50 = 0.5. The three samples use different columns because the hue
  // depends on the row alone.
  EXPECT_EQ(PixelAt(bar, 49, 24), Bytes(0, 255, 255, 255));
  EXPECT_EQ(PixelAt(bar, 17, 49), Bytes(255, 0, 0, 255));

  const engine::Texture& square = Square();
  ASSERT_EQ(square.Width(), 200);
  ASSERT_EQ(square.Height(), 200);
  // The top row is darkened by 1/200; the last column is 199/200 of the way to the hue.
  EXPECT_EQ(PixelAt(square, 0, 0), Bytes(253, 253, 253, 255));
  // Red is 199/200 * 255 = 253.7, and green and blue are 1/200 * 199/200 * 255 = 1.27; fractions
  // are cut off, not rounded, giving 253 and 1.
  EXPECT_EQ(PixelAt(square, 199, 0), Bytes(253, 1, 1, 255));
  // The last row is at 200/200, fully dark, whatever the column.
  EXPECT_EQ(PixelAt(square, 100, 199), Bytes(0, 0, 0, 255));
  EXPECT_EQ(log_.Texts(engine::LogLevel::Info), std::vector<std::string>{"1"});
}

TEST_F(ColorPickTest, APressOnTheBarPicksTheHueAndRedrawsTheSquareInPlace) {
  struct Case {
    const char* name;
    float y;  // From the bar's centre; the bar is 400 tall.
    Bytes hue;
    Bytes topRight;  // The hue whitened by 1/200 and darkened by 1/200.
  };
  // An offset y picks the hue (200 - y) / 400, so 100 gives 0.25 and -100 gives 0.75. A channel of
  // one half becomes 127, since 127.5 is cut off.
  const Case cases[] = {
      {"middle is cyan", 0, {0, 255, 255, 255}, {1, 253, 253, 255}},
      {"a quarter down from the top", 100, {127, 0, 255, 255}, {127, 1, 253, 255}},
      {"a quarter up from the bottom", -100, {127, 255, 0, 255}, {127, 253, 1, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both are noted before the press, so the checks below can tell a redraw of this texture from
    // its replacement by a new one.
    const engine::Texture* texture = &Square();
    std::uint64_t revision = texture->Revision();
    published_.clear();
    glm::vec2 at = ScreenAt(layout_.barCentre, {0, c.y});
    // Press and release come before the same frame, so even a tap that short must pick a hue.
    Pointer().PointerDown(0, at);
    Pointer().PointerUp(0, at);
    Frames(1);
    EXPECT_EQ(picker_.currentHue, c.hue);
    ExpectPoint(MarkerOf(picker_.Point_Hue), {0, c.y});
    // The same texture, drawn again: its right edge now runs down from the new hue.
    EXPECT_EQ(&Square(), texture);
    EXPECT_GT(texture->Revision(), revision);
    EXPECT_EQ(PixelAt(*texture, 199, 0), c.topRight);
    // The point stays where it was (the centre), so the result mixes the new hue half-way.
    ExpectColour(picker_.Paint->color,
                 ColorPick::GetSaturation(glm::vec4(c.hue) / 255.0f, 0.5f, 0.5f));
    // One tap publishes exactly one event.
    EXPECT_EQ(published_, std::vector<std::string>{"ColorChanging"});
  }
}

TEST_F(ColorPickTest, ADragOutsideTheSquarePicksItsNearestEdge) {
  struct Case {
    const char* name;
    glm::vec2 to;  // From the square's centre; the square is 200 x 200.
    glm::vec2 marker;
    glm::vec4 colour;
  };
  // Each axis is limited to -100..100 on its own, so {40, -250} keeps its 40 and only y moves to
  // the edge. The colour follows from the limited point: {-100, 0} is x = 0, y = 0.5, which is
  // white darkened by half.
  const Case cases[] = {
      {"beyond the top right corner", {300, 400}, {100, 100}, kRed},
      {"beyond the left, half-way down", {-300, 0}, {-100, 0}, {0.5f, 0.5f, 0.5f, 1}},
      {"below the bottom", {40, -250}, {40, -100}, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    published_.clear();
    glm::vec2 centre = ScreenAt(layout_.squareCentre, {0, 0});
    // Starting at the centre puts the marker and colour back to a known state, so no case depends
    // on where the one before it ended. The hue is still red here, so the centre gives (0.5, 0.25,
    // 0.25).
    Pointer().PointerDown(0, centre);
    Frames(1);
    ExpectPoint(MarkerOf(picker_.Point_Stauration), {0, 0});
    ExpectColour(picker_.Paint->color, {0.5f, 0.25f, 0.25f, 1});
    Pointer().PointerMove(0, ScreenAt(layout_.squareCentre, c.to));
    Frames(1);
    // The stored click point is limited as well, not just the marker drawn from it.
    ExpectPoint(picker_.clickPoint, c.marker);
    ExpectPoint(MarkerOf(picker_.Point_Stauration), c.marker);
    ExpectColour(picker_.Paint->color, c.colour);
    // Only the release ends the pick.
    EXPECT_TRUE(published_.empty());
    // The release happens outside the square too, and must still reach the picker that took the
    // press.
    Pointer().PointerUp(0, ScreenAt(layout_.squareCentre, c.to));
    Frames(1);
    EXPECT_EQ(published_, std::vector<std::string>{"ColorChanging"});
  }
}

}  // namespace
