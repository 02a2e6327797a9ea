/*
 * Runs the lucky draw page frame by frame: opening it draws a number of fast steps and a winning
 * slot, a video reward starts the wheel, and a dialog then offers the prize to collect. The tests
 * usually replace the draw with Draw right after Open, so the course of the spin is known in
 * advance. ScriptedAdsClient lets a test decide when a video loads, opens, rewards and closes.
 * Closing hides the page at once, but it is destroyed only about two seconds later, and several
 * tests depend on that delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "menus/LuckDrawEntity.h"
#include "menus/LuckDrawView.h"
#include "menus/MainUIEntity.h"
#include "menus/MainUIView.h"
#include "pagekit/TipsEntity.h"
#include "pagekit/TipsView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/TuoZhan.h"
#include "tests/menus/MenusTest.h"
#include "tests/services/ads/ScriptedAdsClient.h"

namespace {

using UIType = BaseActivityUI::UIType;

// Places of the page's buttons in button_Anjian.
constexpr int kSpin = 0;
constexpr int kCollect = 1;
constexpr int kClose = 2;

/// The lucky draw on the game's own page template, with an ads client the test drives.
class LuckDrawViewTest : public menustest::MenusTest {
 protected:
  LuckDrawViewTest() {
    TuoZhan::Instance().UseClient(ads_);
    TuoZhan::Instance().ChuShi();
    // The dialog's text starts with this entry, so it is set here to a known value that the tests
    // can compare with.
    LanguageManager::Instance().dict["HuoQuChaoPiao"] = "获取钞票";
  }

  LuckDrawView& Open() {
    BaseActivityUI::ShowPage<LuckDrawView>(UIType::Normal);
    return *View<LuckDrawView>();
  }
  static engine::Button& Button(LuckDrawView& page, int k) {
    return *page.Entity->button_Anjian.at(std::size_t(k));
  }
  static engine::Image& SlotImage(LuckDrawView& page, int k) {
    return *page.Entity->ShuJu.at(std::size_t(k))->GetComponent<engine::Image>();
  }
  /// The lit slot, or -1 when none is.
  static int Lit(LuckDrawView& page) {
    // The first two sprites are the lit ones and the next two the unlit ones. A page whose wheel
    // has not yet stepped shows neither of the lit pair.
    const auto& sprites = page.Entity->image_Sprite;
    for (int k = 0; k < 10; ++k) {
      const auto& sprite = SlotImage(page, k).sprite;
      if (sprite == sprites[0] || sprite == sprites[1]) return k;
    }
    return -1;
  }
  // The dialog is found from its collect button, two levels up the hierarchy.
  static engine::GameObject& Dialog(LuckDrawView& page) {
    return *Button(page, kCollect).GetGameObject().Parent()->Parent();
  }
  static std::string DialogText(LuckDrawView& page) {
    return Button(page, kCollect)
        .GetGameObject()
        .Parent()
        ->FindChild("Text")
        ->GetComponent<engine::Text>()
        ->GetText();
  }
  /// Sets the draw as Initial would have made it.
  static void Draw(LuckDrawView& page, int fastSteps, int winner) {
    // Must come after Open, since each showing makes its own draw and would overwrite these
    // values.
    page.ZhuangDongShu = fastSteps;
    page.ZhongJiangHao = winner;
  }
  /// The spin button pressed with a video loaded, watched to its reward.
  void SpinByVideo(LuckDrawView& page) {
    // The video has to be loaded before the press, or the button only shows a tip. The wheel
    // starts with the reward, not with the press.
    ads_->video->Loaded();
    Button(page, kSpin).onClick.Invoke();
    ads_->video->Opened();
    ads_->video->Rewarded();
    ads_->video->Closed();
  }
  /// Runs frames until the wheel stops (at most `limit`); the frames run.
  int RunToStop(LuckDrawView& page, int limit = 400) {
    int frames = 0;
    // The state is checked after a frame has run, so the result is at least 1, even for a wheel
    // that was not turning. A result equal to the limit can mean it never stopped.
    while (frames < limit) {
      Frames(1);
      ++frames;
      if (!page.KaiShi_bool) break;
    }
    return frames;
  }
  std::string Tip() { return Page<TipsView>()->GetComponent<TipsEntity>()->t->GetText(); }

  std::shared_ptr<ScriptedAdsClient> ads_ = std::make_shared<ScriptedAdsClient>();
};

TEST_F(LuckDrawViewTest, OpeningDrawsASpinAndLabelsTheSlots) {
  LuckDrawView& page = Open();
  EXPECT_FALSE(Dialog(page).ActiveSelf());
  // The number of fast steps is drawn from 60 to 79 and the winner from slots 0 to 9. Both also go
  // to the log, for example as "60 #### 9".
  EXPECT_GE(page.ZhuangDongShu, 60);
  EXPECT_LE(page.ZhuangDongShu, 79);
  EXPECT_GE(page.ZhongJiangHao, 0);
  EXPECT_LE(page.ZhongJiangHao, 9);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, std::to_string(page.ZhuangDongShu) + " #### " +
                                                        std::to_string(page.ZhongJiangHao)));
  ASSERT_EQ(page.Entity->QianShu.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(page.Entity->ShuJu[std::size_t(k)]
                  ->FindChild("Text")
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              std::to_string(page.Entity->QianShu[std::size_t(k)]));
  }
  Frames(1);
  EXPECT_TRUE(Button(page, kSpin).Interactable()) << "released in the first late phase";
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LuckDrawViewTest, EveryDrawOfTheTableWinsItsSlot) {
  struct Case {
    int r;
    int slot;
  };
  // Each slot is tested at the first and last draw of its range, out of 1 to 1000. Slot 1 owns 151
  // to 160, ten draws in a thousand, while slot 0 owns 150 of them.
  const Case cases[] = {{1, 0},   {150, 0}, {151, 1}, {160, 1}, {161, 2}, {180, 2}, {181, 3},
                        {330, 3}, {331, 4}, {480, 4}, {481, 5}, {630, 5}, {631, 6}, {780, 6},
                        {781, 7}, {790, 7}, {791, 8}, {940, 8}, {941, 9}, {999, 9}, {1000, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(LuckDrawView::SlotOfDraw(c.r), c.slot);
  }
}

TEST_F(LuckDrawViewTest, SixtyFastStepsEndOnSlotNineThenSlowStepsRunToTheWinner) {
  struct Case {
    int winner;
    /// The slots lit by slow steps, 10 frames apart, before the wheel stops.
    std::vector<int> slow;
  };
  // Sixty fast steps go round the ten slots six times and end on 9. Winner 9 thus needs no slow
  // step, and winner 2 needs three, over slots 0, 1 and 2.
  const Case cases[] = {{9, {}}, {2, {0, 1, 2}}, {5, {0, 1, 2, 3, 4, 5}}};
  // The menu's pulse restarts its tween loop every second, and by the scheduler's walk rule that
  // holds back each late loop after it by a frame; without the menu the steps keep exact time.
  BaseActivityUI::Hide(Page<MainUIView>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    LuckDrawView& page = Open();
    // The number of frames between two fast steps, which the spacing checked below relies on.
    ASSERT_EQ(page.Entity->DingShiQi_int, 2);
    Draw(page, 60, c.winner);
    page.KaiSiXuanZuan();

    // Every change of the lit slot, with the frame it happened in.
    std::vector<std::pair<int, int>> steps;
    int frame = 0;
    while (page.KaiShi_bool && frame < 400) {
      // The lit slot is read on both sides of the frame, so a step is recorded with the very frame
      // that made it.
      const int before = Lit(page);
      Frames(1);
      ++frame;
      EXPECT_EQ(Button(page, kSpin).Interactable(), false) << "frame " << frame;
      if (Lit(page) != before) steps.push_back({frame, Lit(page)});
    }
    ASSERT_EQ(steps.size(), 60 + c.slow.size());
    for (std::size_t s = 0; s < 60; ++s) {
      EXPECT_EQ(steps[s].second, int(s % 10));
      if (s > 0) {
        EXPECT_EQ(steps[s].first - steps[s - 1].first, 2) << "fast step " << s;
      }
    }
    const int fastEnd = steps[59].first;
    for (std::size_t s = 0; s < c.slow.size(); ++s) {
      EXPECT_EQ(steps[60 + s].second, c.slow[s]);
      EXPECT_EQ(steps[60 + s].first, fastEnd + 10 * int(s + 1)) << "slow step " << s;
    }
    // For winner 5 the last slow step comes 60 frames after the last fast one, and the wheel
    // reports its stop one frame later.
    EXPECT_EQ(frame, fastEnd + 10 * int(c.slow.size()) + 1) << "stops the frame after";
    EXPECT_EQ(Lit(page), c.winner);
    EXPECT_TRUE(Dialog(page).ActiveSelf());
    EXPECT_EQ(page.JiangLiHao, c.winner);
    Frames(1);
    EXPECT_TRUE(Button(page, kSpin).Interactable()) << "pressable again the frame after";

    Button(page, kClose).onClick.Invoke();
    // Longer than the two seconds a closed page is kept, so the next case opens a new page. On the
    // old one the prize would still be waiting and the spin would stop at once.
    Seconds(2.5f);
  }
}

TEST_F(LuckDrawViewTest, SlotsFourAndNineAlwaysWearTheSecondPair) {
  LuckDrawView& page = Open();
  const auto& sprites = page.Entity->image_Sprite;
  // Twenty-five fast steps light slot 4 three times and slot 9 twice, so both are seen lit as well
  // as unlit.
  Draw(page, 25, 0);
  page.KaiSiXuanZuan();
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    const int lit = Lit(page);
    if (lit < 0) continue;  // before the first step
    for (int k = 0; k < 10; ++k) {
      SCOPED_TRACE(k);
      const std::size_t pair = k == 4 || k == 9 ? 1 : 0;
      // The index is 0 for lit or 2 for unlit, plus 1 for slots 4 and 9. Slot 4 therefore wears
      // sprite 1 when lit and 3 when not.
      EXPECT_EQ(SlotImage(page, k).sprite, sprites[(k == lit ? 0 : 2) + pair]);
    }
  }
}

TEST_F(LuckDrawViewTest, CollectingPaysTheSlotOnceTellsTheMenuAndCloses) {
  for (int winner : {0, 4, 7, 9}) {
    SCOPED_TRACE(winner);
    // Reset for each winner, so the expected balance is always 100 plus this one prize.
    GoodsData::Instance().Money = 100;
    LuckDrawView& page = Open();
    const std::int32_t prize = page.Entity->QianShu[std::size_t(winner)];
    Draw(page, 60, winner);
    SpinByVideo(page);
    RunToStop(page);
    ASSERT_TRUE(Dialog(page).ActiveSelf());
    EXPECT_EQ(DialogText(page), "获取钞票" + std::to_string(prize));

    Button(page, kCollect).onClick.Invoke();
    // The second press comes before any frame has run and must not pay again.
    Button(page, kCollect).onClick.Invoke();
    EXPECT_EQ(GoodsData::Instance().Money, 100 + prize);
    EXPECT_EQ(View<MainUIView>()->Entity->money->GetText(), std::to_string(100 + prize));
    EXPECT_FALSE(Page<LuckDrawView>()->ActiveSelf());
    Seconds(2.1f);
    EXPECT_EQ(Page<LuckDrawView>(), nullptr) << "gone 2.0 s after closing";
    EXPECT_EQ(GoodsData::Instance().Money, 100 + prize);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LuckDrawViewTest, ASecondSpinBeforeCollectingStopsAtOnceOnTheSamePrize) {
  LuckDrawView& page = Open();
  Draw(page, 60, 3);
  SpinByVideo(page);
  RunToStop(page);
  // Kept to show that the second spin offers the same prize and does not draw a new one.
  const std::string offer = DialogText(page);

  SpinByVideo(page);
  EXPECT_EQ(RunToStop(page), 1) << "stops in the late phase of the reward's frame";
  EXPECT_EQ(Lit(page), 3);
  EXPECT_EQ(page.JiangLiHao, 3);
  EXPECT_EQ(DialogText(page), offer);
}

TEST_F(LuckDrawViewTest, WithoutAVideoTheSpinButtonSaysSoAndNothingTurns) {
  LuckDrawView& page = Open();
  ASSERT_FALSE(TuoZhan::Instance().rewardBasedVideo_bool);
  Button(page, kSpin).onClick.Invoke();
  ASSERT_NE(Page<TipsView>(), nullptr);
  EXPECT_EQ(Tip(), "No video yet");
  EXPECT_EQ(ads_->video->shows, 0);
  Frames(30);
  EXPECT_FALSE(page.KaiShi_bool);
  EXPECT_EQ(Lit(page), -1);
}

TEST_F(LuckDrawViewTest, ClosingMidSpinPaysNothingAndFreezesTheWheel) {
  GoodsData::Instance().Money = 40;
  LuckDrawView& page = Open();
  Draw(page, 60, 9);
  SpinByVideo(page);
  // Enough frames for the first steps but far fewer than the sixty fast ones need, so the wheel is
  // still turning when the page closes.
  Frames(31);
  const int frozen = Lit(page);
  ASSERT_NE(frozen, -1);

  Button(page, kClose).onClick.Invoke();
  // Half a second, well inside the delay before the page is destroyed, so its slots can still be
  // read.
  Frames(30);
  EXPECT_EQ(Lit(page), frozen) << "the step is stopped with the page";
  EXPECT_FALSE(Dialog(page).ActiveSelf());

  // Reopened in time the same page spins on, with a fresh draw.
  LuckDrawView& again = Open();
  EXPECT_EQ(&again, &page);
  EXPECT_TRUE(again.KaiShi_bool);
  // At two frames a step the wheel moves on by a slot or two, too few to come round to the frozen
  // slot again.
  Frames(4);
  EXPECT_NE(Lit(again), frozen);

  Button(again, kClose).onClick.Invoke();
  Seconds(2.5f);
  EXPECT_EQ(Page<LuckDrawView>(), nullptr);
  EXPECT_EQ(GoodsData::Instance().Money, 40);
}

TEST_F(LuckDrawViewTest, AVideoRewardAfterThePageIsGoneSpinsNothing) {
  LuckDrawView& page = Open();
  ads_->video->Loaded();
  Button(page, kSpin).onClick.Invoke();
  ads_->video->Opened();
  // Closed while the video plays. The wait then lets the page be destroyed, so the reward arrives
  // with no page left to spin.
  Button(page, kClose).onClick.Invoke();
  Seconds(2.5f);
  ASSERT_EQ(Page<LuckDrawView>(), nullptr);
  ads_->video->Rewarded();
  Frames(2);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
