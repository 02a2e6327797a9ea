#include <gtest/gtest.h>

#include <vector>

#include "data/CheckpointData.h"
#include "framework/startup/GameController.h"
#include "menus/ChooseLevelEntity.h"
#include "menus/ChooseLevelItemEntity.h"
#include "menus/ChooseLevelView.h"
#include "menus/MainUIEntity.h"
#include "menus/MainUIView.h"
#include "pagekit/TipsEntity.h"
#include "pagekit/TipsView.h"
#include "platform/ui/Button.h"
#include "services/ads/TuoZhan.h"
#include "tests/menus/MenusTest.h"

namespace {

using UIType = BaseActivityUI::UIType;

/// One level's stored progress.
struct Progress {
  int grade;
  int state;
};

class ChooseLevelViewTest : public menustest::MenusTest {
 protected:
  /// Stores the progress of every level, by level index, as an earlier run would have.
  static void SetProgress(const std::vector<Progress>& levels) {
    auto& checkpoints = CheckpointData::Instance().checkpoints.emplace();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      auto& checkpoint = checkpoints.emplace_back(static_cast<std::int32_t>(i));
      checkpoint.Grade = levels[i].grade;
      checkpoint.State = levels[i].state;
    }
  }
  ChooseLevelView& Open() {
    BaseActivityUI::ShowPage<ChooseLevelView>(UIType::Normal);
    return *View<ChooseLevelView>();
  }
  static ChooseLevelItemEntity& Entry(ChooseLevelView& page, int id) {
    return *page.items.at(std::size_t(id))->Entity;
  }
  static engine::Button& FaceButton(ChooseLevelItemEntity& entry) {
    return *entry.images[0]->GetGameObject().GetComponent<engine::Button>();
  }
  static std::string Stars(ChooseLevelView& page) { return page.Entity->XinXin->GetText(); }
};

TEST_F(ChooseLevelViewTest, AFreshProfileShowsLevelOneOpenAndTheRestLocked) {
  ChooseLevelView& page = Open();
  ASSERT_EQ(page.items.size(), std::size_t(kLevels));
  EXPECT_EQ(Stars(page), "0/<color=#919191>30</color>");
  EXPECT_FALSE(page.Entity->item->ActiveSelf()) << "the placed entry is only the first cell";
  for (int id = 0; id < kLevels; ++id) {
    SCOPED_TRACE(id);
    ChooseLevelItemEntity& entry = Entry(page, id);
    EXPECT_EQ(entry.text->GetText(), std::to_string(id + 1));
    EXPECT_EQ(entry.images[0]->sprite, entry.sprites[id == 0 ? 0 : 1]);
    EXPECT_EQ(FaceButton(entry).Interactable(), id == 0);
    EXPECT_EQ(entry.images[1]->sprite, entry.sprites[2]) << "no stars yet";
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ChooseLevelViewTest, EntriesShowStateAndGradeAndTheTotalIsOutOfThreePerLevel) {
  // Grades add up to 7 over the 10 levels.
  SetProgress({{3, 2}, {2, 2}, {1, 2}, {0, 2}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  ChooseLevelView& page = Open();
  EXPECT_EQ(Stars(page), "7/<color=#919191>30</color>");
  struct Case {
    int id;
    int face;
    bool interactable;
    int badge;
  };
  const Case cases[] = {
      {0, 1, true, 5}, {1, 1, true, 4}, {2, 1, true, 3}, {4, 0, true, 3}, {5, 1, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ChooseLevelItemEntity& entry = Entry(page, c.id);
    EXPECT_EQ(entry.images[0]->sprite, entry.sprites[std::size_t(c.face)]);
    EXPECT_EQ(FaceButton(entry).IsInteractable(), c.interactable);
    EXPECT_EQ(entry.images[1]->sprite, entry.sprites[std::size_t(c.badge)]);
  }
}

TEST_F(ChooseLevelViewTest, TheListIsBuiltOnceAndRefreshedOnEveryShowing) {
  ChooseLevelView& page = Open();
  const engine::GameObject* list = page.Entity->item->Parent();
  const int children = list->ChildCount();
  page.Entity->guanBi->onClick.Invoke();
  EXPECT_FALSE(Page<ChooseLevelView>()->ActiveSelf());

  (*CheckpointData::Instance().checkpoints)[0].Grade = 3;
  (*CheckpointData::Instance().checkpoints)[0].State = 2;
  (*CheckpointData::Instance().checkpoints)[1].State = 1;
  ChooseLevelView& again = Open();
  EXPECT_EQ(&again, &page) << "the closed page is kept";
  EXPECT_EQ(list->ChildCount(), children);
  EXPECT_EQ(Stars(page), "3/<color=#919191>30</color>");
  EXPECT_EQ(Entry(page, 0).images[0]->sprite, Entry(page, 0).sprites[1]);
  EXPECT_EQ(Entry(page, 1).images[0]->sprite, Entry(page, 1).sprites[0]);
  EXPECT_TRUE(FaceButton(Entry(page, 1)).Interactable());
}

TEST_F(ChooseLevelViewTest, AVideoRewardUnlocksOnlyTheFirstLockedLevel) {
  struct Case {
    const char* name;
    int playable;  // levels 0 .. playable-1 are playable, the rest locked
    std::vector<int> after;
  };
  const Case cases[] = {
      {"five playable", 5, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {"none locked", 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Progress> levels;
    for (int i = 0; i < kLevels; ++i) levels.push_back({0, i < c.playable ? 1 : 0});
    SetProgress(levels);
    ChooseLevelView::GuangGao();
    std::vector<int> states;
    for (const auto& checkpoint : *CheckpointData::Instance().checkpoints)
      states.push_back(checkpoint.State);
    EXPECT_EQ(states, c.after);
  }
}

TEST_F(ChooseLevelViewTest, TheUnlockPanelOpensClosesAndWithoutAVideoSaysSo) {
  ChooseLevelView& page = Open();
  page.Entity->guangGao->onClick.Invoke();
  EXPECT_TRUE(page.Entity->guangGao_Go->ActiveSelf());

  TuoZhan::Instance().rewardBasedVideo_bool = false;
  page.Entity->guangGao1->onClick.Invoke();
  ASSERT_NE(Page<TipsView>(), nullptr);
  EXPECT_EQ(Page<TipsView>()->GetComponent<TipsEntity>()->t->GetText(), "No video yet");
  EXPECT_EQ((*CheckpointData::Instance().checkpoints)[1].State, 0) << "nothing unlocked";
  EXPECT_TRUE(page.Entity->guangGao_Go->ActiveSelf());

  page.Entity->guanBi1->onClick.Invoke();
  EXPECT_FALSE(page.Entity->guangGao_Go->ActiveSelf());
}

TEST_F(ChooseLevelViewTest, PressingAnEntryLeavesTheMenuForThatLevel) {
  SetProgress({{0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  ChooseLevelView& page = Open();
  FaceButton(Entry(page, 4)).onClick.Invoke();
  EXPECT_FALSE(GameController::roots[0]->ActiveSelf());
  EXPECT_TRUE(GameController::roots[1]->ActiveSelf());
  EXPECT_EQ(CheckpointData::Instance().checkpoint_int, 5) << "the holder plays level 5";
}

}  // namespace
