/*
 * Checks how text with colour tags is split into runs, first through the parser alone and then
 * through a Text element, which supplies the base colour and can switch the parsing off. Markup
 * that cannot be used stays visible as ordinary text.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::TextRun;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// Alpha 80 in hexadecimal is 128, and channels are stored as fractions of 255.
const glm::vec4 kHalfBlue{0.0f, 0.0f, 1.0f, 128.0f / 255.0f};

TEST(RichTextTest, ColourTagsBecomeRuns) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
  };
  // A closing tag pairs with the nearest open one. In "inner closed, outer not" the outer tag
  // therefore stays literal and joins the "a" after it in one white run. Empty stretches give no
  // run at all.
  const Case cases[] = {
      {"plain text", "Coins 3", {{"Coins 3", kWhite}}},
      {"empty", "", {}},
      {"one tag",
       "Price <color=#ff0000>30</color> coins",
       {{"Price ", kWhite}, {"30", kRed}, {" coins", kWhite}}},
      {"upper-case digits and alpha", "<color=#0000FF80>x</color>", {{"x", kHalfBlue}}},
      {"nested",
       "<color=#ff0000>a<color=#00ff00>b</color>c</color>d",
       {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kWhite}}},
      {"unclosed tag stays as text", "a<color=#ff0000>b", {{"a<color=#ff0000>b", kWhite}}},
      {"inner closed, outer not",
       "<color=#ff0000>a<color=#00ff00>b</color>",
       {{"<color=#ff0000>a", kWhite}, {"b", kGreen}}},
      {"stray closing tag stays as text", "a</color>b", {{"a</color>b", kWhite}}},
      {"bad colour stays as text", "<color=#ff00>a</color>", {{"<color=#ff00>a</color>", kWhite}}},
      {"unknown tag stays as text", "<b>a</b>", {{"<b>a</b>", kWhite}}},
      {"empty coloured run", "<color=#ff0000></color>x", {{"x", kWhite}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::ParseRichText(c.text, kWhite), c.runs);
  }
}

class TextTest : public uitest::UiTest {};

TEST_F(TextTest, RunsUseTheElementColourAndObeyTheRichTextFlag) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& text = MakeRect("Label", canvas, {{0, 0}, {100, 30}}).AddComponent<engine::Text>();
  text.color = kGreen;
  text.SetText("a<color=#ff0000>b</color>");
  EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"a", kGreen}, {"b", kRed}}));
  // Runs() obeys the flag without another SetText, so the original markup must still be held.
  text.richText = false;
  EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"a<color=#ff0000>b</color>", kGreen}}));
}

}  // namespace
