/*
 * Plays short attempts to their end and checks what completion does to the page, the stored
 * records, the money, the reports and the interstitial. An attempt is opened, its play time is set
 * by hand and a single coin wins it, which opens the completion page. Level numbers start at 1
 * while stored records start at 0, so level 1 is kept in Record(0). In these tests a record's
 * State is 0 while locked, 1 when unlocked and 2 once completed.
 */
#include <gtest/gtest.h>

#include "data/CheckpointData.h"
#include "data/GoodsData.h"
#include "framework/startup/GameController.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/CompleteEntity.h"
#include "gameplay/pages/CompleteView.h"
#include "gameplay/pages/GameUIView.h"
#include "level/CheckpointView.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/gameplay/pages/PagesFixture.h"

namespace pagestest {
namespace {

/// Three levels of one coin each, paying 50 coins, with the documented limits 30/45/60/60.
class CompleteViewTest : public PagesTest {
 protected:
  CompleteViewTest() { Levels(3, Row(60)); }
  // Only the no-star limit varies. At 60 it meets the one-star limit and leaves no gap; at 90 the
  // times between 60 and 90 seconds belong to no grade.
  static Entity_CheckpointConfig::Param Row(std::int32_t star0) {
    Entity_CheckpointConfig::Param row;
    row.TotalCoins = 1;
    row.Star3 = 30;
    row.Star2 = 45;
    row.Star1 = 60;
    row.Star0 = star0;
    row.Reward = 50;
    return row;
  }
  /// Plays level `level` to its end in `seconds` of play; the completion page.
  engine::GameObject& Complete(std::int32_t level, float seconds) {
    // The order matters: the time is set after the attempt opens and before the coin, because that
    // coin reaches the total of 1 and the page opens with the time found at that moment.
    StartAttempt(level);
    GameTimeView::timeSpend = seconds;
    ViewOf<GameUIView>()->TotalCoinsUpdate();
    return *PageOf<CompleteView>();
  }
  // Takes the zero-based record id, not the level number, and returns a reference so that tests
  // can also prepare a state.
  static CheckpointData::Checkpoint& Record(std::int32_t id) {
    return (*Data<CheckpointData>::Instance().checkpoints)[std::size_t(id)];
  }
  static std::string TextOf(engine::GameObject& page, const char* child) {
    return On<engine::Text>(page, child).GetText();
  }
};

// One play time and the grade it must earn; a grade of -1 means that no limit matched.
struct StarCase {
  const char* name;
  std::int32_t star0;
  float seconds;
  int grade;
};

// Lets a failing case print its name instead of its raw bytes.
void PrintTo(const StarCase& c, std::ostream* os) {
  *os << c.name;
}

class StarGradeTest : public CompleteViewTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarGradeTest, GradesThePlayTimeAndShowsItsSprite) {
  const StarCase& c = GetParam();
  // Replaces the table and records built by the base constructor, so it must come before the
  // attempt starts.
  Levels(3, Row(c.star0));
  engine::GameObject& page = Complete(1, c.seconds);
  const auto& entity = *page.GetComponent<CompleteEntity>();
  EXPECT_EQ(ViewOf<CompleteView>()->Star(), c.grade);
  const auto& shown = On<engine::Image>(page, "Stars").sprite;
  // The grade doubles as the sprite index, so -1 has to be kept away from the array: cast to an
  // unsigned size it would be far out of range.
  if (c.grade >= 0) {
    EXPECT_EQ(shown, entity.sprites[std::size_t(c.grade)]);
    EXPECT_EQ(Record(0).Grade, c.grade);
  } else {
    EXPECT_EQ(shown, Runtime().GetResources().Load<engine::Sprite>("Texture/StarDefault"))
        << "a −1 grade keeps the editor's sprite";
    EXPECT_EQ(Record(0).Grade, 0) << "and leaves the stored grade alone";
  }
}

// The star limits are inclusive: 30.0 still earns three stars, 30.5 falls to two and 60.0 earns
// one. With the last limit at 60, a time of 60.1 gets none; with it at 90, a time of 75 is past
// one star but not yet past 90, hence -1.
INSTANTIATE_TEST_SUITE_P(Limits, StarGradeTest,
                         ::testing::Values(StarCase{"AtThreeStarLimit", 60, 30.0f, 3},
                                           StarCase{"JustPastIt", 60, 30.5f, 2},
                                           StarCase{"AtOneStarLimit", 60, 60.0f, 1},
                                           StarCase{"PastNoStarLimit", 60, 60.1f, 0},
                                           StarCase{"BetweenOneAndNoStars", 90, 75.0f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompleteViewTest, FirstCompletionPaysOnceAndAWorseReplayKeepsTheBetterGrade) {
  // A starting sum other than zero shows that the reward is added and not assigned: 10 + 50 = 60.
  Data<GoodsData>::Instance().Money = 10;
  engine::GameObject& first = Complete(1, 25.0f);
  EXPECT_EQ(Record(0).State, 2);
  EXPECT_EQ(Record(0).Grade, 3);
  EXPECT_EQ(Record(1).State, 1) << "the next level is unlocked";
  EXPECT_EQ(Record(2).State, 0);
  EXPECT_EQ(Data<GoodsData>::Instance().Money, 60);
  EXPECT_EQ(TextOf(first, "Level"), "1");
  EXPECT_EQ(TextOf(first, "Time"), "00:25");
  EXPECT_EQ(TextOf(first, "Reward"), "50");
  EXPECT_EQ(Reports().back(), "finish level1");
  EXPECT_EQ(ads_->Interstitial().shows, 0) << "no interstitial was loaded";

  CloseAttempt();
  // 75 seconds is past the 60 second limit and would grade 0, so a kept grade of 3 proves that the
  // better result wins. The page still shows the new time, 01:15, but a reward of 0.
  engine::GameObject& replay = Complete(1, 75.0f);
  EXPECT_EQ(Record(0).State, 2);
  EXPECT_EQ(Record(0).Grade, 3);
  EXPECT_EQ(Data<GoodsData>::Instance().Money, 60);
  EXPECT_EQ(TextOf(replay, "Reward"), "0");
  EXPECT_EQ(TextOf(replay, "Time"), "01:15");
}

TEST_F(CompleteViewTest, CompletionShowsTheInterstitialWhenOneIsReady) {
  ads_->Interstitial().Loaded();
  Complete(1, 20.0f);
  EXPECT_EQ(ads_->Interstitial().shows, 1);
}

TEST_F(CompleteViewTest, LastLevelPaysNothingAndItsNextButtonLeadsToTheLevelSelect) {
  // Puts the player where level 3 is open and level 2 done. The 50 seconds played below lie
  // between 45 and 60, so the grade is 1.
  Record(1).State = 2;
  Record(2).State = 1;
  engine::GameObject& page = Complete(3, 50.0f);
  EXPECT_EQ(Record(2).State, 2);
  EXPECT_EQ(Record(2).Grade, 1);
  EXPECT_EQ(TextOf(page, "Reward"), "0");
  EXPECT_EQ(TextOf(page, "Level"), "3");

  // Drops what was reported up to here, so that the empty list below speaks only of the Next
  // button.
  Reports().clear();
  Press(page, "Next");
  Frames(1);
  EXPECT_EQ(Data<CheckpointData>::Instance().checkpoint_int, 3);
  EXPECT_TRUE(Reports().empty()) << "no level is started";
  EXPECT_TRUE(menu_->ActiveSelf());
  EXPECT_FALSE(holder_->ActiveSelf());
  engine::GameObject* select = BaseActivityUI::UI.back()._pageObject.Get();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->Name(), "ChooseLevel(Clone)");
  EXPECT_TRUE(select->ActiveInHierarchy());
  EXPECT_EQ(BaseActivityUI::LayerOf(*select), BaseActivityUI::UIType::Normal);
}

TEST_F(CompleteViewTest, NextButtonBeforeTheLastLevelBuildsTheNextOne) {
  engine::GameObject& page = Complete(2, 50.0f);
  Press(page, "Next");
  EXPECT_EQ(Data<CheckpointData>::Instance().checkpoint_int, 3);
  EXPECT_EQ(Reports().back(), "start level3");
  EXPECT_TRUE(GameTimeView::kaiShiYouXi);
  // Next has left level 3 started, so it is stopped before the fixture is torn down.
  BaseActivity::GetClassObject<CheckpointView>(holder_)->Stop();
}

TEST_F(CompleteViewTest, ALevelWithoutATableRowIsAnErrorAndStillLeadsBackToTheMenu) {
  // Adds a fourth record and raises the level count, but leaves the table at three rows. Level 4
  // can therefore be started although its row is missing.
  Data<CheckpointData>::Instance().checkpoints->emplace_back(3);
  GameController::CheckpointZong = 4;
  engine::GameObject& hud = *StartAttempt(4);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "level table has no row for level 4"));
  GameTimeView::kaiShiYouXi = true;
  ViewOf<GameUIView>()->TotalCoinsUpdate();
  EXPECT_EQ(On<engine::Text>(hud, "Coins").GetText(), "1");
  EXPECT_FALSE(Shown<CompleteView>()) << "without a coin total there is no victory";

  GameTimeView::timeSpend = 20.0f;
  // No victory will open the page here, so the test opens it directly to see how it copes without
  // a row.
  engine::GameObject& page =
      *BaseActivityUI::ShowPage<CompleteView>(BaseActivityUI::UIType::Normal);
  EXPECT_EQ(TextOf(page, "Level"), "4");
  EXPECT_EQ(TextOf(page, "Reward"), "0");
  EXPECT_EQ(Record(3).State, 0);
  EXPECT_EQ(Record(3).Grade, 0);
  Press(page, "Menu");
  Frames(1);
  EXPECT_TRUE(menu_->ActiveSelf());
  EXPECT_FALSE(holder_->ActiveSelf());
}

}  // namespace
}  // namespace pagestest
