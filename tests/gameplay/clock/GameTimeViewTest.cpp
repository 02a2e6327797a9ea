/*
 * Tests the game clock and its start button through the static fields of GameTimeView: the elapsed
 * seconds in timeSpend and the play flag kaiShiYouXi. A test writes these fields or lets frames
 * run, then reads the text shown on the clock object. Static fields outlive a single test, so the
 * fixture resets them both before and after each one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/BaseActivity.h"
#include "framework/FrameworkTypes.h"
#include "framework/PublishSubscribeSystem.h"
#include "framework/ui/BaseActivityUI.h"
#include "framework/ui/PagesTypes.h"
#include "gameplay/clock/ClockTypes.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/clock/kaiShiYouXiEntity.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestRuntime.h"

namespace {

class GameTimeViewTest : public testsupport::RuntimeTest {
 protected:
  // Templates name their components by type string, so the types are registered before a test
  // spawns anything.
  GameTimeViewTest() {
    engine::RegisterUiComponents();
    RegisterFrameworkTypes();
    RegisterPagesTypes();
    RegisterGameplayClockTypes();
    Reset();
  }
  ~GameTimeViewTest() override { Reset(); }
  static void Reset() {
    ResetFrameworkStateForTests();
    BaseActivityUI::ResetForTests();
    GameTimeView::ResetForTests();
  }

  engine::GameObject& Spawn(const nlohmann::json& json) {
    auto source = engine::Template::FromJson(json, "Test", &Runtime().GetResources());
    return *BaseActivity::_Instantiate(source, nullptr);
  }
  /// A clock display: a text with the clock's entity on the same object.
  engine::GameObject& Clock() {
    return Spawn(
        {{"name", "GameTime"},
         {"components", {{{"type", "Text"}}, {{"type", "GameTimeEntity"}, {"text", "#"}}}}});
  }
  static std::string Shown(engine::GameObject& clock) {
    return clock.GetComponent<engine::Text>()->GetText();
  }
};

TEST_F(GameTimeViewTest, ShowsMinutesAndSecondsWithoutHours) {
  engine::GameObject& clock = Clock();
  struct Case {
    float seconds;
    const char* text;
  };
  // Minutes wrap at the hour and fractions are cut off, not rounded: 3725 s is 62 min 5 s and
  // shows "02:05", while 59.9 s still shows "00:59".
  const Case cases[] = {{0.0f, "00:00"},    {59.9f, "00:59"},   {60.0f, "01:00"},
                        {3599.0f, "59:59"}, {3600.0f, "00:00"}, {3725.0f, "02:05"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Enabling the clock stopped play, so the frame below refreshes the text without adding to the
    // value set here.
    GameTimeView::timeSpend = c.seconds;
    Frames(1);
    EXPECT_EQ(Shown(clock), c.text);
  }
}

TEST_F(GameTimeViewTest, CountsOnlyWhilePlayRuns) {
  engine::GameObject& clock = Clock();
  EXPECT_FALSE(GameTimeView::kaiShiYouXi) << "enabling the clock stops play";
  Frames(30);
  EXPECT_EQ(GameTimeView::timeSpend, 0.0f);

  GameTimeView::kaiShiYouXi = true;
  // 150 frames of 1/60 s make 2.5 s. The tolerance absorbs the rounding of the summed steps, and
  // the text drops the half second.
  Frames(150);
  EXPECT_NEAR(GameTimeView::timeSpend, 2.5f, 1e-3f);
  EXPECT_EQ(Shown(clock), "00:02");

  GameTimeView::kaiShiYouXi = false;
  GameTimeView::timeSpend = 61.0f;  // as a revive winds it
  Frames(1);
  EXPECT_EQ(GameTimeView::timeSpend, 61.0f);
  EXPECT_EQ(Shown(clock), "01:01") << "the display refreshes while play stands still";
}

TEST_F(GameTimeViewTest, EnablingStopsPlayAndDestroyingResetsTheTime) {
  engine::GameObject& clock = Clock();
  GameTimeView::kaiShiYouXi = true;
  GameTimeView::timeSpend = 12.0f;
  // Disabling leaves the play flag alone. Only enabling again clears it, and the time survives
  // both.
  BaseActivity::_SetActive(false, &clock);
  EXPECT_TRUE(GameTimeView::kaiShiYouXi);
  BaseActivity::_SetActive(true, &clock);
  EXPECT_FALSE(GameTimeView::kaiShiYouXi);
  EXPECT_EQ(GameTimeView::timeSpend, 12.0f);

  BaseActivity::_Destroy(&clock);
  EXPECT_EQ(GameTimeView::timeSpend, 0.0f);
  Frames(1);
  EXPECT_EQ(GameTimeView::timeSpend, 0.0f);
}

TEST_F(GameTimeViewTest, StartButtonStartsPlayHidesThePageAndCalibrates) {
  int calibrations = 0;
  PublishSubscribeSystem::Instance().Subscribe("GravityInduction",
                                               MyAction<>([&] { ++calibrations; }));
  engine::GameObject& page = Spawn(
      {{"name", "kaiShiYouXi"},
       {"components", {{{"type", "Button"}}, {{"type", "kaiShiYouXiEntity"}, {"button", "#"}}}}});
  // Invokes the click handlers directly, so no pointer input or frame is needed before the results
  // are checked.
  page.GetComponent<kaiShiYouXiEntity>()->button->onClick.Invoke();
  EXPECT_TRUE(GameTimeView::kaiShiYouXi);
  EXPECT_FALSE(page.ActiveSelf());
  EXPECT_EQ(calibrations, 1);
}

}  // namespace
