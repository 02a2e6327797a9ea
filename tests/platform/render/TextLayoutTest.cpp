/*
 * Checks line breaking, alignment, run colours and UTF-8 decoding without a font or a window.
 * LayOutText measures through the FontMetrics it is given, and fixed metrics make each pen
 * position a matter of simple sums. Coordinates grow upwards from the lower left, so later lines
 * have smaller y.
 */
#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"

namespace {

using engine::LayOutText;
using engine::PlacedGlyph;
using engine::Rect;
using engine::Text;

// Every character 10 units wide, lines 12 apart, baselines 8 below a line's top.
const engine::FontMetrics kMetrics{[](char32_t) { return 10.0f; }, 8.0f, 12.0f};
const glm::vec4 kWhite{1.0f};
// Four characters fit on a line, 40 of 45 units. The first baseline lies at 100 - 8 = 92 and the
// next at 92 - 12 = 80.
const Rect kBox{{0.0f, 0.0f}, {45.0f, 100.0f}};

std::vector<PlacedGlyph> Lay(const std::string& text,
                             Text::Alignment alignment = Text::Alignment::UpperLeft) {
  return LayOutText({{text, kWhite}}, kBox, alignment, kMetrics);
}

TEST(TextLayoutTest, WrapsAtTheLastSpaceOrAnywhereInTextWithoutSpaces) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<glm::vec2> pens;
  };
  // "ab cd" would be 50 wide, so it breaks; the space at the break yields no glyph, which leaves
  // four pens for five characters.
  const Case cases[] = {
      {"fits", "ab", {{0, 92}, {10, 92}}},
      {"breaks at the space", "ab cd", {{0, 92}, {10, 92}, {0, 80}, {10, 80}}},
      {"Chinese breaks between characters",
       "一二三四五六",
       {{0, 92}, {10, 92}, {20, 92}, {30, 92}, {0, 80}, {10, 80}}},
      {"newline", "a\nb", {{0, 92}, {0, 80}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto placed = Lay(c.text);
    ASSERT_EQ(placed.size(), c.pens.size());
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].pen, c.pens[i]);
  }
}

TEST(TextLayoutTest, AlignsTheBlockInsideTheRectangle) {
  struct Case {
    Text::Alignment alignment;
    glm::vec2 firstPen;
  };
  // One line "ab": 20 wide, 12 tall, in a 45 x 100 box.
  const Case cases[] = {
      {Text::Alignment::UpperLeft, {0.0f, 92.0f}},
      {Text::Alignment::MiddleCenter, {12.5f, 48.0f}},
      {Text::Alignment::LowerRight, {25.0f, 4.0f}},
  };
  // For the centre, x is (45 - 20) / 2 = 12.5; the line's top is at 56, and 8 below it is 48. At
  // the lower right, x is 45 - 20 = 25 and y is 12 - 8 = 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.alignment));
    EXPECT_EQ(Lay("ab", c.alignment).front().pen, c.firstPen);
  }
}

TEST(TextLayoutTest, KeepsEachRunsColour) {
  glm::vec4 red(1, 0, 0, 1);
  auto placed = LayOutText({{"a", kWhite}, {"b", red}}, kBox, Text::Alignment::UpperLeft, kMetrics);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].color, kWhite);
  EXPECT_EQ(placed[1].color, red);
  EXPECT_EQ(placed[1].pen.x, 10.0f);
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(engine::DecodeUtf8("a中Ж"), (std::u32string{U'a', U'中', U'Ж'}));
  // The first two bytes of a three-byte character: each becomes a replacement of its own. In the
  // next line the broken byte does not swallow the letter after it.
  EXPECT_EQ(engine::DecodeUtf8("\xE4\xB8"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
  EXPECT_EQ(engine::DecodeUtf8("\xFFz"), (std::u32string{U'\uFFFD', U'z'}));
}

}  // namespace
