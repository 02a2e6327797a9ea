/*
 * Drives the level select page through the real menu: stored progress goes into CheckpointData,
 * the page is opened, and the tests read back sprites, texts and button states or press its
 * buttons. Progress has to be stored before the page opens, because a showing is what copies it
 * into the entries. The first fixture runs with the default number of levels, all on one page. The
 * second has thirty levels and adds keys, page buttons and pointer drags that turn between three
 * pages.
 */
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
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/TuoZhan.h"
#include "tests/menus/MenusTest.h"

namespace {

using UIType = BaseActivityUI::UIType;

/// One level's stored progress.
struct Progress {
  // Stars earned, 0 to 3. The page adds them up for its total.
  int grade;
  // 0 is locked, 1 is open and not yet completed, 2 is completed.
  int state;
};

class ChooseLevelViewTest : public menustest::MenusTest {
 protected:
  explicit ChooseLevelViewTest(int levels = kLevels) : MenusTest(false, levels) {}

  /// Stores the progress of every level, by level index, as an earlier run would have.
  static void SetProgress(const std::vector<Progress>& levels) {
    // emplace throws away any list already there, so a test can call this again for each case. The
    // list may be shorter than the number of levels.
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
  // The id counts from 0, so level 1 is entry 0. An id outside the list throws from at() instead
  // of reading past the end.
  static ChooseLevelItemEntity& Entry(ChooseLevelView& page, int id) {
    return *page.items.at(std::size_t(id))->Entity;
  }
  // images[0] is the entry's face and carries the button, while images[1] is the star badge. Of
  // the sprites, 0 is the face of an open level, 1 the face of a locked or completed one, and 2 to
  // 5 are the badges for 0 to 3 stars.
  static engine::Button& FaceButton(ChooseLevelItemEntity& entry) {
    return *entry.images[0]->GetGameObject().GetComponent<engine::Button>();
  }
  static std::string Stars(ChooseLevelView& page) { return page.Entity->XinXin->GetText(); }
};

TEST_F(ChooseLevelViewTest, AFreshProfileShowsLevelOneOpenAndTheRestLocked) {
  ChooseLevelView& page = Open();
  ASSERT_EQ(page.items.size(), std::size_t(kLevels));
  // The second number is the most that can be earned: 10 levels with 3 stars each make 30.
  EXPECT_EQ(Stars(page), "0/<color=#919191>30</color>");
  EXPECT_FALSE(page.Entity->item->ActiveSelf()) << "the placed entry is only the first cell";
  for (int id = 0; id < kLevels; ++id) {
    SCOPED_TRACE(id);
    ChooseLevelItemEntity& entry = Entry(page, id);
    EXPECT_EQ(entry.text->GetText(), std::to_string(id + 1));
    EXPECT_EQ(entry.levelName->GetText(), id == 0 ? "First roll" : "") << "names from the table";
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
  // The badge is sprite 2 plus the grade, so level index 0 with grade 3 wears sprite 5. A
  // completed and a locked level share face 1, and only the button tells them apart: index 0 can
  // be pressed, index 5 cannot.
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
  // The entries are children of the object that holds the placed one. The child count is taken now
  // to show that a second showing adds no further entries.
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
    // Called directly, with no page open and no video played, so the case covers only the change
    // to the stored progress. With five playable levels, index 5 goes from 0 to 1 and indices 6 to
    // 9 stay locked.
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

  // Set by hand so that the press takes the path without a video, which ends in a tip and not in
  // an unlock.
  TuoZhan::Instance().rewardBasedVideo_bool = false;
  page.Entity->guangGao1->onClick.Invoke();
  ASSERT_NE(Page<TipsView>(), nullptr);
  EXPECT_EQ(Page<TipsView>()->GetComponent<TipsEntity>()->t->GetText(), "No video yet");
  // On a fresh profile index 1 is the first locked level, the one a reward would have opened.
  EXPECT_EQ((*CheckpointData::Instance().checkpoints)[1].State, 0) << "nothing unlocked";
  EXPECT_TRUE(page.Entity->guangGao_Go->ActiveSelf());

  page.Entity->guanBi1->onClick.Invoke();
  EXPECT_FALSE(page.Entity->guangGao_Go->ActiveSelf());
}

TEST_F(ChooseLevelViewTest, PressingAnEntryLeavesTheMenuForThatLevel) {
  SetProgress({{0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  ChooseLevelView& page = Open();
  // Entry index 4 is the one open level that is not completed. The checkpoint number counts from
  // 1, so the holder gets 5.
  FaceButton(Entry(page, 4)).onClick.Invoke();
  EXPECT_FALSE(GameController::roots[0]->ActiveSelf());
  EXPECT_TRUE(GameController::roots[1]->ActiveSelf());
  EXPECT_EQ(CheckpointData::Instance().checkpoint_int, 5) << "the holder plays level 5";
}

/// Thirty levels: three pages of ten.
class ChooseLevelPagesTest : public ChooseLevelViewTest {
 protected:
  static constexpr int kPagedLevels = 30;

  ChooseLevelPagesTest() : ChooseLevelViewTest(kPagedLevels) {}

  engine::Input& Input() { return Runtime().Service<engine::Input>(); }
  /// The levels whose entries are shown, by index.
  static std::vector<int> Shown(ChooseLevelView& page) {
    // Entries exist for all levels at once, and turning a page only changes which are active. The
    // test must ask for activity in the hierarchy, since the item list itself stays the same.
    std::vector<int> shown;
    for (const auto& item : page.items)
      if (item->Entity->GetGameObject().ActiveInHierarchy()) shown.push_back(item->id);
    return shown;
  }
  // Both ends are included: Range(10, 19) gives the ten ids of the second page.
  static std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
  }
  // The horizontal offset of the object that holds the entries. It is 0 at rest and moves away
  // from 0 while a drag or a slide is under way.
  static float EntriesX(ChooseLevelView& page) {
    return dynamic_cast<engine::RectTransform&>(page.Entity->item->Parent()->GetTransform())
        .AnchoredPosition()
        .x;
  }
  /// Screen pixels of a reference point: the headless 1280x720 screen shows the 1920x1080
  /// reference canvas.
  static glm::vec2 Screen(glm::vec2 reference) { return reference * (2.0f / 3.0f); }
  /// Drags the first pointer from `from` by `by` (reference pixels) in a few frames, then lets go.
  void Drag(glm::vec2 from, glm::vec2 by) {
    // The press gets a frame of its own, so the page has seen the pointer go down before it moves.
    Input().PointerDown(0, Screen(from));
    Frames(1);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
      // With `by` at -400 the pointer stands at -100, -200, -300 and -400 on successive frames, so
      // the drag arrives as a movement and not as one jump.
      Input().PointerMove(0, Screen(from + by * (float(i) / kSteps)));
      Frames(1);
    }
    Input().PointerUp(0, Screen(from + by));
    Frames(1);
  }
};

/// The middle of the level list and the face of the first entry of a page, reference pixels.
constexpr glm::vec2 kListMiddle{960.0f, 480.0f};
constexpr glm::vec2 kFirstFace{440.0f, 677.0f};

TEST_F(ChooseLevelPagesTest, AStoredProfileOfTwelveCompletedLevelsOpensOnLevelThirteensPage) {
  std::vector<Progress> twelve;
  // The grades run 1, 2, 3 four times over, which makes 24 stars. Only twelve of the thirty levels
  // are stored, so the record of the thirteenth has to come from opening the page.
  for (int i = 0; i < 12; ++i) twelve.push_back({1 + i % 3, 2});
  SetProgress(twelve);
  ChooseLevelView& page = Open();
  // Level thirteen has index 12, and with ten entries to a page 12 / 10 is page 1.
  EXPECT_EQ(page.page, 1);
  EXPECT_EQ(Shown(page), Range(10, 19));
  const CheckpointData::Checkpoint* thirteen = CheckpointData::Instance().Find(12);
  ASSERT_NE(thirteen, nullptr);
  EXPECT_EQ(thirteen->State, 1) << "the level after the last one completed is open";
  EXPECT_TRUE(FaceButton(Entry(page, 12)).IsInteractable());
  EXPECT_FALSE(FaceButton(Entry(page, 13)).Interactable());
  for (int id = 0; id < 12; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CheckpointData::Instance().Find(id)->Grade, 1 + id % 3);
    EXPECT_EQ(CheckpointData::Instance().Find(id)->State, 2);
    // Sprite 3 + id % 3 is the badge for grade 1 + id % 3, because the badges start at sprite 2.
    EXPECT_EQ(Entry(page, id).images[1]->sprite, Entry(page, id).sprites[std::size_t(3 + id % 3)]);
  }
  EXPECT_EQ(Stars(page), "24/<color=#919191>90</color>") << "the total counts every level";
}

TEST_F(ChooseLevelPagesTest, ArrowKeysAndThePageButtonsTurnOnePageAtATimeAndStopAtTheEnds) {
  ChooseLevelView& page = Open();
  ASSERT_EQ(page.page, 0) << "a fresh profile opens on the first page";
  struct Step {
    const char* what;
    std::function<void()> act;
    int page;
  };
  // Returns the action without running it. The name is copied into the inner lambda, which runs
  // after this call has returned.
  auto key = [this](const char* name) {
    return [this, name] {
      Input().SetKey(name, true);
      Frames(3);  // held: it turns once, not every frame
      Input().SetKey(name, false);
      Frames(1);
    };
  };
  // Takes the member to press as a pointer to member, so one helper serves both page buttons. The
  // handle is looked up when the step runs.
  auto button = [&page](engine::Handle<engine::Button> ChooseLevelEntity::*which) {
    return [&page, which] { ((*page.Entity).*which)->onClick.Invoke(); };
  };
  // The steps build on each other: each starts on the page the one before left. Pressing right on
  // page 2 therefore stays on 2, and the next left leads to 1.
  const Step steps[] = {
      {"right", key("right"), 1},
      {"d", key("d"), 2},
      {"right on the last page", key("right"), 2},
      {"left", key("left"), 1},
      {"a", key("a"), 0},
      {"left on the first page", key("left"), 0},
      {"next button", button(&ChooseLevelEntity::next), 1},
      {"previous button", button(&ChooseLevelEntity::previous), 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(page.page, step.page);
    EXPECT_EQ(Shown(page), Range(step.page * 10, step.page * 10 + 9));
    // A page button goes dead at its own end of the list: previous on page 0, next on page 2.
    EXPECT_EQ(page.Entity->previous->Interactable(), step.page > 0);
    EXPECT_EQ(page.Entity->next->Interactable(), step.page < 2);
  }
  Seconds(ChooseLevelView::kSlideSeconds + 0.1f);
  EXPECT_FLOAT_EQ(EntriesX(page), 0.0f) << "the slide ends where the list rests";
}

TEST_F(ChooseLevelPagesTest, ADragTurnsThePageOnlyWhenItGoesFarEnough) {
  ChooseLevelView& page = Open();
  struct Case {
    const char* what;
    glm::vec2 from;
    float by;
    int page;
  };
  // These cases also run on from one another, over pages 0, 1, 2, 2, 2 and 1. The first starts on
  // the face of an open level, where a plain press would start that level.
  const Case cases[] = {
      {"a drag begun on an open entry turns and starts nothing", kFirstFace, -400.0f, 1},
      {"a long drag to the left brings the next page", kListMiddle, -400.0f, 2},
      {"no page after the last", kListMiddle, -400.0f, 2},
      {"a short drag springs back", kListMiddle, 100.0f, 2},
      {"a long drag to the right brings the page before", kListMiddle, 400.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drag(c.from, {c.by, 0.0f});
    EXPECT_EQ(page.page, c.page);
    // Waits out the slide, so that the next drag starts with the list at rest.
    Seconds(ChooseLevelView::kSlideSeconds + 0.1f);
    EXPECT_FLOAT_EQ(EntriesX(page), 0.0f);
  }
  // Starting a level would have switched this root off, as pressing an entry does.
  EXPECT_TRUE(GameController::roots[0]->ActiveSelf()) << "no drag started a level";
}

TEST_F(ChooseLevelPagesTest, TheListFollowsTheFingerWhileItDrags) {
  ChooseLevelView& page = Open();
  Input().PointerDown(0, Screen(kListMiddle));
  Frames(1);
  Input().PointerMove(0, Screen(kListMiddle + glm::vec2(-120.0f, 0.0f)));
  Frames(1);
  // The pointer moved 80 screen pixels, which is 120 on the reference canvas, and the list has to
  // move by the canvas distance.
  EXPECT_NEAR(EntriesX(page), -120.0f, 1.0f);
  Input().PointerUp(0, Screen(kListMiddle + glm::vec2(-120.0f, 0.0f)));
  Frames(1);
  // A pull of 120 is too short to turn the page. The offset is read one frame after the release,
  // with no wait for a slide.
  EXPECT_EQ(page.page, 0);
  EXPECT_FLOAT_EQ(EntriesX(page), 0.0f);
}

TEST_F(ChooseLevelPagesTest, EveryShowingOpensOnTheNewestUnlockedPage) {
  ChooseLevelView& page = Open();
  // Two presses leave the page on its last group of ten, so the next showing cannot end up on page
  // 1 just by keeping its place.
  page.Entity->next->onClick.Invoke();
  page.Entity->next->onClick.Invoke();
  page.Entity->guanBi->onClick.Invoke();
  CheckpointData::Instance().Find(0)->State = 2;
  // Index 10 is the first entry of page 1 and becomes the newest open level.
  CheckpointData::Instance().Find(10)->State = 1;
  EXPECT_EQ(Open().page, 1);
  // There is one mark for each page of ten, and only the mark of the current page has the "on"
  // colour.
  ASSERT_EQ(page.marks.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page.marks[std::size_t(i)]->color,
              i == 1 ? page.Entity->markOn : page.Entity->markOff);
  }
}

}  // namespace
