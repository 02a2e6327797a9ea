/*
 * Covers the help page, the settings page with its language row, and the tips page. Pages are
 * opened directly, without the menu's buttons, and driven through their buttons' handlers or, for
 * tips, through the message queue. Most checks concern what stays behind: which marks or copies
 * are shown, what the settings and options records hold, and how long a closed page lingers before
 * it is removed. Timed checks add up game seconds from the last close or message, so an extra wait
 * in between shifts all that follow.
 */
#include <gtest/gtest.h>

#include "data/LanguageManager.h"
#include "data/Options.h"
#include "data/SetUpData.h"
#include "menus/HelpEntity.h"
#include "menus/HelpView.h"
#include "menus/LanguageChoiceEntity.h"
#include "menus/SettingsEntity.h"
#include "menus/SettingsView.h"
#include "pagekit/TipsEntity.h"
#include "pagekit/TipsView.h"
#include "platform/scene/Transform.h"
#include "services/audio/AudioClass.h"
#include "tests/menus/MenusTest.h"

namespace {

using UIType = BaseActivityUI::UIType;

class SmallPagesTest : public menustest::MenusTest {
 protected:
  // Shows the page and returns its view without running a frame, so a case sees the state the
  // opening itself leaves.
  template <class T>
  T& Open() {
    BaseActivityUI::ShowPage<T>(UIType::Normal);
    return *View<T>();
  }
  /// Which marks of the settings page are shown, in their order.
  static std::vector<bool> Marks(const SettingsView& page) {
    std::vector<bool> shown;
    // The marks come in pairs, 0 and 1 for music, 2 and 3 for sound, and one of each pair is
    // shown. Sound shows mark 3 when on and mark 2 when off.
    for (const auto& mark : page.Entity->gameObjects) shown.push_back(mark->ActiveSelf());
    return shown;
  }
  std::string Tip() { return Page<TipsView>()->GetComponent<TipsEntity>()->t->GetText(); }
};

TEST_F(SmallPagesTest, HelpShowsItsPictureAndOneZoomedCopyAtATime) {
  HelpView& page = Open<HelpView>();
  engine::GameObject& holder = *page.Entity->gameObjects[0];
  engine::GameObject& panel = *page.Entity->gameObjects[1];
  ASSERT_EQ(holder.ChildCount(), 1);
  EXPECT_EQ(holder.Child(0).Name(), "Help0(Clone)");
  EXPECT_FALSE(panel.ActiveSelf());

  page.Entity->buttons[0]->onClick.Invoke();
  page.Entity->buttons[0]->onClick.Invoke();
  // The children are counted after a frame, which leaves room for an earlier copy to be removed
  // late.
  Frames(1);
  ASSERT_EQ(panel.ChildCount(), 1) << "zooming twice leaves one copy";
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(panel.Child(0).GetTransform().LocalScale(), glm::vec3(1.8f));
  EXPECT_EQ(page.g.Get(), &panel.Child(0));

  // Button 1 ends the zoom: the copy goes and the panel is hidden with it.
  page.Entity->buttons[1]->onClick.Invoke();
  Frames(1);
  EXPECT_EQ(panel.ChildCount(), 0);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SmallPagesTest, HelpAndSettingsGoOneSecondAfterClosingUnlessReopened) {
  // The page is reached through functions, so each call looks it up afresh and gives nullptr once
  // it has been removed.
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<engine::GameObject*()> page;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"help", [this] { Open<HelpView>(); }, [this] { return Page<HelpView>(); },
       [this] { View<HelpView>()->Entity->guanBi->onClick.Invoke(); }},
      {"settings", [this] { Open<SettingsView>(); }, [this] { return Page<SettingsView>(); },
       [this] { View<SettingsView>()->Entity->guanBi->onClick.Invoke(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    engine::GameObject* first = c.page();
    c.close();
    EXPECT_FALSE(first->ActiveSelf());
    Seconds(0.5f);
    c.open();
    EXPECT_EQ(c.page(), first) << "reopened in time: the same page";
    c.close();
    // 1.4 s after the first close but 0.9 s after the second. A removal still pending from the
    // first close would have come at 1.0 s, so reopening must have cancelled it.
    Seconds(0.9f);
    EXPECT_EQ(c.page(), first);
    Seconds(0.2f);
    EXPECT_EQ(c.page(), nullptr);
  }
}

TEST_F(SmallPagesTest, SettingsTogglesFlipTheChannelTheMarksAndTheRecord) {
  SetUpData::Instance().YingXiao = true;
  // The first argument picks the channel, false being sound, as in State below. Record and channel
  // must start out equal, because the loop expects both to equal !before after one press.
  SDK::AudioClass::Instance().PlayStop(false, true);
  SettingsView& page = Open<SettingsView>();
  EXPECT_EQ(Marks(page), (std::vector<bool>{true, false, false, true})) << "from the record";

  struct Case {
    const char* name;
    std::size_t button;
    bool music;
    // A pointer to the record's field lets one loop body check either setting.
    bool SetUpData::*field;
    std::vector<bool> marks;  // after the first press
  };
  const Case cases[] = {
      {"music", 0, true, &SetUpData::YingYue, {false, true, false, true}},
      {"sound", 1, false, &SetUpData::YingXiao, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read rather than assumed, since the case does not set the music's starting state.
    const bool before = SetUpData::Instance().*c.field;
    const std::vector<bool> marksBefore = Marks(page);
    page.Entity->buttons[c.button]->onClick.Invoke();
    EXPECT_EQ(Marks(page), c.marks);
    EXPECT_EQ(SetUpData::Instance().*c.field, !before);
    EXPECT_EQ(SDK::AudioClass::Instance().State(c.music), !before);
    // The second press also restores the start for the next round, whose expected marks have music
    // back in its first state.
    page.Entity->buttons[c.button]->onClick.Invoke();
    EXPECT_EQ(Marks(page), marksBefore) << "twice is back to the start";
    EXPECT_EQ(SetUpData::Instance().*c.field, before);
    EXPECT_EQ(SDK::AudioClass::Instance().State(c.music), before);
  }
}

TEST_F(SmallPagesTest, LanguageArrowsStepThroughTheChoicesIntoTheOptionsRecord) {
  LanguageManager::Instance().dict["GenSuiXiTong"] = "Device language";
  // Written by another build: a language this one does not offer reads as the device's.
  Options::Instance().language = "fr";
  Open<SettingsView>();
  auto* row = Page<SettingsView>()->GetComponentInChildren<LanguageChoiceEntity>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->choice->GetText(), "Device language");
  struct Case {
    // Compared through a string_view below, as == on two char pointers would compare addresses.
    const char* arrow;
    const char* code;
    const char* shown;
  };
  // Each step starts where the last one ended. The choices form a ring: going back from the device
  // entry wraps to Deutsch, and going on from Deutsch returns to the device entry.
  const Case steps[] = {
      {"next", "en", "English"},     {"next", "zh-Hans", "简体中文"},
      {"previous", "en", "English"}, {"previous", "", "Device language"},
      {"previous", "de", "Deutsch"}, {"previous", "ru", "Русский"},
      {"next", "de", "Deutsch"},     {"next", "", "Device language"},
  };
  for (const Case& step : steps) {
    SCOPED_TRACE(std::string(step.arrow) + " to " + step.shown);
    (std::string_view(step.arrow) == "next" ? row->next : row->previous)->onClick.Invoke();
    EXPECT_EQ(Options::Instance().language, step.code);
    EXPECT_EQ(row->choice->GetText(), step.shown);
  }
}

TEST_F(SmallPagesTest, TipsShowOneAfterAnotherForTwoSecondsEach) {
  TipsView::ShowText(35);
  TipsView& tips = *View<TipsView>();
  engine::GameObject* page = Page<TipsView>();
  Seconds(1.0f);
  // Queued at 1 s, but the first message keeps its full two seconds, so this one shows from 2 s to
  // 4 s.
  tips.Add("second");
  EXPECT_EQ(Tip(), "No video yet");
  Seconds(0.9f);
  EXPECT_EQ(Tip(), "No video yet");
  Seconds(0.2f);
  EXPECT_EQ(Tip(), "second");
  Seconds(1.8f);
  EXPECT_TRUE(page->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(page->ActiveSelf()) << "the queue has run empty at 4 s";
  EXPECT_FALSE(tips.isShow);
  Seconds(0.9f);
  // An ASSERT, because the page is used through this pointer below and must still be the live one.
  ASSERT_EQ(Page<TipsView>(), page);

  // A message while the page lingers keeps the same page.
  TipsView::ShowText(35);
  EXPECT_EQ(Page<TipsView>(), page);
  EXPECT_TRUE(page->ActiveSelf());
  // Two seconds for the message and one of lingering, with 0.1 s to spare.
  Seconds(3.1f);
  EXPECT_EQ(Page<TipsView>(), nullptr) << "gone 1 s after the last message";
}

TEST_F(SmallPagesTest, AMissingTextIsShownAsAnEmptyMessage) {
  TipsView::ShowText(35);
  TipsView::ShowText(999);
  Seconds(2.1f);
  // At 2.1 s the first message is over. The text that was not found still takes its turn, so the
  // page stays up with an empty line.
  EXPECT_EQ(Tip(), "");
  EXPECT_TRUE(Page<TipsView>()->ActiveSelf());
}

}  // namespace
