/*
 * Checks the parsing of a screen size text and the pause state derived from focus, minimise and
 * background signals. The lifecycle tests send signals through the setters and compare the whole
 * list of notifications the fixture collected, so a redundant notification fails a test just as a
 * missing one does.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/window/AppLifecycle.h"
#include "platform/window/Window.h"

namespace {

TEST(ParseScreenSizeTest, ReadsWidthByHeightAndRejectsEverythingElse) {
  struct Case {
    const char* text;
    std::optional<glm::ivec2> size;
  };
  const Case cases[] = {
      {"1920x1080", glm::ivec2(1920, 1080)},
      {"640x360", glm::ivec2(640, 360)},
      {"1280", std::nullopt},
      {"0x720", std::nullopt},
      {"1280x-720", std::nullopt},
      {"1280x720x", std::nullopt},
      {"x720", std::nullopt},
      {"wide x tall", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Comparing optionals checks presence and value together: a rejected text must give nullopt,
    // not a zero size.
    EXPECT_EQ(engine::ParseScreenSize(c.text), c.size);
  }
}

/// Records the pause notifications the lifecycle raises.
class AppLifecycleTest : public ::testing::Test {
 protected:
  std::vector<bool> notified_;
  // The callback writes to notified_, which is declared first so that it is constructed before the
  // lifecycle and destroyed after it.
  engine::AppLifecycle lifecycle_{[this](bool paused) { notified_.push_back(paused); }};
};

TEST_F(AppLifecycleTest, MinimisingPausesAndRestoringResumes) {
  lifecycle_.SetMinimised(true);
  lifecycle_.SetMinimised(false);
  EXPECT_EQ(notified_, (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, MinimiseWithFocusLossPausesOnceAndResumesWhenBothAreUndone) {
  lifecycle_.SetFocused(false);
  lifecycle_.SetMinimised(true);
  lifecycle_.SetMinimised(false);  // Still without focus: stays paused.
  // Losing focus has already paused, so minimising adds no second entry.
  EXPECT_EQ(notified_, std::vector<bool>{true});
  lifecycle_.SetFocused(true);
  EXPECT_EQ(notified_, (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, PhoneBackgroundPausesAndForegroundResumes) {
  lifecycle_.SetInBackground(true);
  // Repeating a state must not notify again; otherwise the list would read true, true, false.
  lifecycle_.SetInBackground(true);
  lifecycle_.SetInBackground(false);
  EXPECT_EQ(notified_, (std::vector<bool>{true, false}));
  EXPECT_FALSE(lifecycle_.Paused());
}

}  // namespace
