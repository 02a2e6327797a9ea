/*
 * Plays the pause page of a level attempt, and the ways out of a level that three pages share, by
 * pressing buttons on a headless runtime. A test starts an attempt at level 2, opens a page on it
 * and presses a child button, then reads the outcome from shared state: the playing flag and spent
 * time in GameTimeView, the data singletons, the recorded pages and the analytics reports. The
 * attempt must come first, as it makes the HUD page that carries the pause button.
 */
#include <gtest/gtest.h>

#include "data/CheckpointData.h"
#include "data/SetUpData.h"
#include "framework/startup/GameController.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/CompleteView.h"
#include "gameplay/pages/GameUIView.h"
#include "gameplay/pages/OverView.h"
#include "gameplay/pages/SuspendView.h"
#include "level/CheckpointView.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AudioClass.h"
#include "tests/gameplay/pages/PagesFixture.h"

namespace pagestest {
namespace {

class SuspendViewTest : public PagesTest {
 protected:
  SuspendViewTest() {
    Entity_CheckpointConfig::Param row;
    row.TotalCoins = 3;
    Levels(3, row);
    // The two channels of the audio service, without their clips.
    SDK::AudioClass& audio = SDK::AudioClass::Instance();
    for (int channel = 0; channel < 2; ++channel)
      audio.audioSources.push_back(
          engine::HandleOf(audio.GetGameObject().AddComponent<engine::AudioSource>()));
  }
  engine::GameObject& Pause() {
    engine::GameObject& hud = *StartAttempt(2);
    // A new attempt is not yet playing, so the flag is set by hand to have the page open over a
    // running clock.
    GameTimeView::kaiShiYouXi = true;
    Press(hud, "Pause");
    return *PageOf<SuspendView>();
  }
};

TEST_F(SuspendViewTest, PauseFreezesPlayTimeAndResumeRestartsItAtOnce) {
  StartAttempt(2);
  GameTimeView::kaiShiYouXi = true;
  // Thirty frames make half a second here, 1/60 s each; the last check of the test relies on it.
  Frames(30);
  const float before = GameTimeView::timeSpend;
  // Without this guard a clock that never ran would pass the frozen check below.
  ASSERT_GT(before, 0.0f);

  Press(*PageOf<GameUIView>(), "Pause");
  Frames(30);
  EXPECT_EQ(GameTimeView::timeSpend, before);

  Press(*PageOf<SuspendView>(), "Close");
  EXPECT_FALSE(Shown<SuspendView>());
  EXPECT_TRUE(GameTimeView::kaiShiYouXi);
  Frames(30);
  // Had the 30 paused frames been counted too, the gain would be 1.0 rather than 0.5; the
  // tolerance takes up the rounding of summed frame times.
  EXPECT_NEAR(GameTimeView::timeSpend, before + 0.5f, 1e-3f);
}

TEST_F(SuspendViewTest, BackPausesOnlyWhilePlaying) {
  StartAttempt(2);
  engine::Input& input = Runtime().Service<engine::Input>();
  input.RaiseBack();
  EXPECT_FALSE(Shown<SuspendView>());
  GameTimeView::kaiShiYouXi = true;
  input.RaiseBack();
  EXPECT_TRUE(Shown<SuspendView>());
  EXPECT_FALSE(GameTimeView::kaiShiYouXi);
}

TEST_F(SuspendViewTest, AudioTogglesFollowTheChannelAndComeBackAfterTwoPresses) {
  struct Case {
    const char* button;
    bool music;
    bool SetUpData::*setting;
    const char* on;
    const char* off;
  };
  const Case cases[] = {{"Music", true, &SetUpData::YingYue, "MusicOn", "MusicOff"},
                        {"Effects", false, &SetUpData::YingXiao, "EffectsOn", "EffectsOff"}};
  engine::GameObject& page = Pause();
  SDK::AudioClass& audio = SDK::AudioClass::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The first press mutes and the second unmutes, so `muted` doubles as the expected state:
    // after press one the setting is true and the off icon shows, after press two both are
    // reversed.
    for (bool muted : {true, false}) {
      Press(page, c.button);
      EXPECT_EQ(audio.State(c.music), muted);
      EXPECT_EQ(Data<SetUpData>::Instance().*c.setting, muted);
      EXPECT_EQ(Child(page, c.on).ActiveSelf(), !muted);
      EXPECT_EQ(Child(page, c.off).ActiveSelf(), muted);
    }
  }
}

TEST_F(SuspendViewTest, OpeningShowsTheStoredSettings) {
  // True means muted. It is stored before the page opens, since opening is what has to pick it up.
  Data<SetUpData>::Instance().YingYue = true;
  engine::GameObject& page = Pause();
  EXPECT_FALSE(Child(page, "MusicOn").ActiveSelf());
  EXPECT_TRUE(Child(page, "MusicOff").ActiveSelf());
  EXPECT_TRUE(Child(page, "EffectsOn").ActiveSelf());
  EXPECT_FALSE(Child(page, "EffectsOff").ActiveSelf());
}

/// The pause, completion and failure pages share their ways out of the level.
class LevelExitTest : public SuspendViewTest {
 protected:
  /// Opens the page named `page` in an attempt at level 2 and returns it.
  engine::GameObject& Open(const std::string& page) {
    if (page == "Suspend") return Pause();
    StartAttempt(2);
    if (page == "Complete")
      return *BaseActivityUI::ShowPage<CompleteView>(BaseActivityUI::UIType::Normal);
    return *BaseActivityUI::ShowPage<OverView>(BaseActivityUI::UIType::Normal);
  }
};

TEST_F(LevelExitTest, RestartRebuildsTheCurrentLevel) {
  for (const char* page : {"Suspend", "Complete", "Over"}) {
    SCOPED_TRACE(page);
    engine::GameObject& open = Open(page);
    // From an empty list, back() can only be a report that the press caused.
    Reports().clear();
    // Cleared so that the check below proves the press sets it, whichever way the page was opened.
    GameTimeView::kaiShiYouXi = false;
    Press(open, std::string(page) == "Complete" ? "Replay" : "Restart");
    EXPECT_TRUE(GameTimeView::kaiShiYouXi);
    EXPECT_EQ(Data<CheckpointData>::Instance().checkpoint_int, 2);
    EXPECT_EQ(Reports().back(), "start level2");
    // There is no level file here: stop the build before it fails and leaves for the menu.
    BaseActivity::GetClassObject<CheckpointView>(holder_)->Stop();
    Frames(1);
    EXPECT_EQ(PageOf<GameUIView>(), nullptr) << "the rebuild ends the attempt's pages";
  }
}

TEST_F(LevelExitTest, MenuClosesTheLevelAndShowsTheMenuRoot) {
  for (const char* page : {"Suspend", "Complete", "Over"}) {
    SCOPED_TRACE(page);
    engine::GameObject& open = Open(page);
    GameTimeView::kaiShiYouXi = false;
    Press(open, "Menu");
    // Destroyed objects leave the holder with the next frame, so the child count is read after
    // one.
    Frames(1);
    EXPECT_TRUE(GameTimeView::kaiShiYouXi);
    EXPECT_TRUE(menu_->ActiveSelf());
    EXPECT_FALSE(holder_->ActiveSelf());
    EXPECT_EQ(holder_->ChildCount(), 0) << "the level's objects are gone";
    EXPECT_EQ(BaseActivityUI::root.Get(), &menu_->GetTransform());
  }
}

}  // namespace
}  // namespace pagestest
