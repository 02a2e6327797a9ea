/*
 * Walks the failure page through its revive button with a fake rewarded video whose callbacks the
 * test fires by hand. A reward takes effect on a later frame, so the tests run frames between the
 * callback and the checks. A granted revive publishes one event, closes the page, opens the start
 * page and reports one failure; a missing, early closed or late video revives nothing.
 */
#include <gtest/gtest.h>

#include "gameplay/clock/GameTimeView.h"
#include "gameplay/clock/kaiShiYouXiView.h"
#include "gameplay/pages/OverView.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/pages/PagesFixture.h"

namespace pagestest {
namespace {

/// A death in level 2: the failure page open, play stopped.
class OverViewTest : public PagesTest {
 protected:
  // The reports are cleared last, so that what the tests read begins with the death and not with
  // the start of the attempt.
  OverViewTest() {
    Entity_CheckpointConfig::Param row;
    row.TotalCoins = 3;
    Levels(3, row);
    StartAttempt(2);
    Reports().clear();
  }
  engine::GameObject& Die() {
    GameTimeView::kaiShiYouXi = false;
    return *BaseActivityUI::ShowPage<OverView>(BaseActivityUI::UIType::Normal);
  }
  // Initialised after the base constructor's reset and before this constructor's body, so the
  // subscription is in place when the attempt starts.
  std::shared_ptr<int> revives_ = Count("Resurrection");
};

TEST_F(OverViewTest, GrantedVideoRevivesOnTheNextFrameAndShowsTheStartPage) {
  engine::GameObject& page = Die();
  ads_->video->Loaded();
  Press(page, "Revive");
  EXPECT_EQ(ads_->video->shows, 1);
  ads_->video->Opened();
  ads_->video->Rewarded();
  EXPECT_EQ(*revives_, 0) << "the reward waits for the main loop";

  Frames(1);
  EXPECT_EQ(*revives_, 1);
  EXPECT_FALSE(Shown<OverView>());
  ASSERT_TRUE(Shown<kaiShiYouXiView>());
  EXPECT_EQ(BaseActivityUI::LayerOf(*PageOf<kaiShiYouXiView>()), BaseActivityUI::UIType::BaseRoot);
  EXPECT_EQ(Reports(), std::vector<std::string>{"fail level2"});
  EXPECT_EQ(Tip(), std::nullopt);
}

TEST_F(OverViewTest, WithoutAReadyVideoTheReviveShowsTipThirtyFiveAndNothingElse) {
  engine::GameObject& page = Die();
  Press(page, "Revive");
  // The frame makes the zero count below meaningful, since a revive would only show after one.
  Frames(1);
  EXPECT_EQ(Tip(), "No video is ready");
  EXPECT_EQ(ads_->video->shows, 0);
  EXPECT_EQ(*revives_, 0);
  EXPECT_TRUE(Shown<OverView>());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(OverViewTest, ARewardThatComesAfterThePageWentRevivesNothing) {
  engine::GameObject& page = Die();
  ads_->video->Loaded();
  Press(page, "Revive");
  ads_->video->Opened();
  // The page goes while the video is still open; the frame after it completes the removal before
  // the reward comes in.
  BaseActivity::_Destroy(&page);
  Frames(1);
  ads_->video->Rewarded();
  Frames(2);
  EXPECT_EQ(*revives_, 0);
  EXPECT_FALSE(Shown<kaiShiYouXiView>());
}

TEST_F(OverViewTest, AVideoClosedBeforeItsRewardLeavesThePageOpen) {
  engine::GameObject& page = Die();
  ads_->video->Loaded();
  Press(page, "Revive");
  ads_->video->Opened();
  ads_->video->Closed();
  Frames(2);
  EXPECT_EQ(*revives_, 0);
  EXPECT_TRUE(Shown<OverView>());
}

TEST_F(OverViewTest, EachClosingReportsOneFailureAndAClosedPageNoMore) {
  for (int death = 1; death <= 2; ++death) {
    SCOPED_TRACE(death);
    engine::GameObject& page = Die();
    ads_->video->Loaded();
    Press(page, "Revive");
    ads_->video->Rewarded();
    Frames(1);
    // The list is never cleared in the loop, so its size must equal the number of deaths: 1 after
    // the first, 2 after the second.
    EXPECT_EQ(Reports().size(), std::size_t(death));
  }
  EXPECT_EQ(*revives_, 2);
  // Leaving the level destroys the closed page; that is no further failure.
  CloseAttempt();
  EXPECT_EQ(Reports(), (std::vector<std::string>{"fail level2", "fail level2"}));
}

}  // namespace
}  // namespace pagestest
