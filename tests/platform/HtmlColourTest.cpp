/*
 * Checks a table of texts against the colour, or the absence of one, that parsing them yields.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/HtmlColour.h"

namespace {

TEST(HtmlColourTest, ReadsSixOrEightHexDigitsAfterAHashAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<glm::vec4> colour;
  };
  // "FFDB7C0" is as long as a valid "#FFDB7C", so only the missing hash can rule it out. In
  // "#00000080" the last pair is alpha: hex 80 is 128, hence 128/255.
  const Case cases[] = {
      {"#FFDB7C", glm::vec4(1.0f, 219.0f / 255.0f, 124.0f / 255.0f, 1.0f)},
      {"#ffdb7c", glm::vec4(1.0f, 219.0f / 255.0f, 124.0f / 255.0f, 1.0f)},
      {"#00000080", glm::vec4(0.0f, 0.0f, 0.0f, 128.0f / 255.0f)},
      {"#FFFFFF", glm::vec4(1.0f)},
      {"FFDB7C0", std::nullopt},
      {"#FFDB7", std::nullopt},
      {"#FFDB7C8", std::nullopt},
      {"#FFDG7C", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::ParseHtmlColour(c.text), c.colour);
  }
}

}  // namespace
