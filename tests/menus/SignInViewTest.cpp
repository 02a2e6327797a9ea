/*
 * Runs the daily sign-in page against a loopback time server and a scripted video ad. The time
 * goes from the responder to GameTimer and on to the page, which then offers a slot; a press pays
 * coins into GoodsData, counts the day in SignInData and updates the slots, the status line and
 * the menu's money. These records and the timer are process-wide, so a case that needs another
 * moment goes through RestartAt, which saves them, drops them and fetches the time anew. Cases set
 * the time, open the page and press, in that order, except where they test a late time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "data/SignInData.h"
#include "menus/MainUIEntity.h"
#include "menus/MainUIView.h"
#include "menus/SignInEntity.h"
#include "menus/SignInView.h"
#include "pagekit/TipsEntity.h"
#include "pagekit/TipsView.h"
#include "platform/ui/Image.h"
#include "services/ads/TuoZhan.h"
#include "services/time/GameTimer.h"
#include "tests/menus/MenusTest.h"
#include "tests/services/ads/ScriptedAdsClient.h"
#include "tests/services/time/NtpResponder.h"

namespace {

using namespace std::chrono;
using UIType = BaseActivityUI::UIType;

// The page's rewards as the game's own page template sets them.
const std::vector<int> kQians = {20, 30, 40, 50, 60, 80, 150};
// Slot colours are compared with ==, without a tolerance, so these values must equal the page's
// own exactly.
const glm::vec4 kGold(1.0f, 219.0f / 255.0f, 124.0f / 255.0f, 1.0f);
const glm::vec4 kWhite(1.0f);
// NTP counts from 1900 and POSIX time from 1970: 70 years with 17 leap days are 25567 days of
// 86400 s.
constexpr std::uint32_t kNtpToUnixSeconds = 2208988800u;

/// A wall-clock moment of the test's zone, UTC+8, where the stamp equals the POSIX time.
struct Local {
  int y;
  unsigned m, d;
  int h, min;
  // Local time is eight hours ahead, so noon on 4 March is 04:00 UTC, and 00:01 on 4 March is
  // 16:01 UTC on 3 March.
  sys_seconds Utc() const { return sys_days{year{y} / m / d} + hours{h} + minutes{min} - hours{8}; }
  // Seconds fit a signed 32-bit value until January 2038, so test dates must stay before that.
  std::int32_t Stamp() const { return std::int32_t(Utc().time_since_epoch().count()); }
  // Added as unsigned: noon on 4 March 2024 gives 1709524800 + 2208988800 = 3918513600, which is
  // beyond a signed 32-bit value.
  std::uint32_t Ntp() const { return std::uint32_t(Stamp()) + kNtpToUnixSeconds; }
};

/// The game started offline on its own sign-in page template, in the zone UTC+8, with a
/// loopback time server the case sets and an ads client whose video does what the case says.
class SignInViewTest : public menustest::MenusTest {
 protected:
  // The responder starts without a reply and stays silent until TimeIs sets one.
  SignInViewTest() : responder_({}) {
    // Copied into a string before setenv runs, since that may invalidate the pointer from getenv.
    // In a POSIX zone string the sign counts westward, so "CST-8" means UTC+8.
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    // The scripted client goes in before ChuShi runs, so that the set-up works on it.
    TuoZhan::Instance().UseClient(ads_);
    TuoZhan::Instance().ChuShi();
    // Fixed texts, so that the status and day checks do not depend on the language tables; {0}
    // takes the day number, counted from 1.
    auto& dict = LanguageManager::Instance().dict;
    dict["DiJiTian"] = "Day {0}";
    dict["DengDaiShiJian"] = "Waiting for the time";
    dict["MingTianZaiLai"] = "Come back tomorrow";
    UseResponder();
  }
  ~SignInViewTest() override {
    // The zone belongs to the whole process. A variable that was not set before is removed rather
    // than left empty, and tzset makes the C library read it again.
    if (savedZone_)
      ::setenv("TZ", savedZone_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

  /// The timer asks the responder from now on, again every 20 ms while no time is known.
  void UseResponder() {
    GameTimer::Instance().UseServer(Tool::NtpServer{.host = "127.0.0.1",
                                                    .port = responder_.Port(),
                                                    .receiveTimeout = milliseconds{50},
                                                    .retryInterval = milliseconds{20}});
  }
  /// The responder serves `now`; frames run until the timer has it.
  void TimeIs(Local now) {
    // Has no effect on a timer that already knows a time, because WaitForTime then returns at
    // once; moving to another moment takes RestartAt.
    responder_.SetReply(NtpResponder::Reply(now.Ntp(), 0));
    WaitForTime();
  }
  void WaitForTime() {
    // The responder answers in real time while Frames advances game time, so each round also
    // sleeps. 3000 rounds of at least 1 ms give it three seconds or more.
    for (int i = 0; i < 3000 && !GameTimer::Instance().TimeStamp_Bool(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(milliseconds{1});
    }
    // A failed ASSERT leaves only this helper; the calling case goes on.
    ASSERT_TRUE(GameTimer::Instance().TimeStamp_Bool()) << "the responder's time never arrived";
  }
  /// Quits (saving the records), starts again and fetches `now` anew; the page is closed.
  void RestartAt(Local now) {
    // A closed page lingers for two seconds. Waiting 2.1 s removes it, so no page built on the old
    // records survives the restart.
    if (Page<SignInView>()) {
      Close();
      Seconds(2.1f);
    }
    // Saving must come before the resets: the new instances read their values back from the store.
    for (const auto& record : DataManager::Instance().datas()) record->Save();
    Data<SignInData>::ResetForTests();
    Data<GoodsData>::ResetForTests();
    DataManager::ResetForTests();
    GameTimer::ResetForTests();
    // The timer has just been reset, so it must be pointed at the responder again before Init
    // starts it.
    UseResponder();
    GameTimer::Instance().Init();
    TimeIs(now);
  }

  /// A profile that never signed in and has no coins, for each case of a table.
  static void NoSignInYet() {
    // Changes only the records in memory; a RestartAt that follows saves these zeros, and the new
    // start then reads them back.
    SignInData::Instance().BonusDays = 0;
    SignInData::Instance().GameLoginTime = 0;
    GoodsData::Instance().Money = 0;
  }
  SignInView& Open() {
    BaseActivityUI::ShowPage<SignInView>(UIType::Normal);
    return *View<SignInView>();
  }
  SignInEntity& Entity() { return *View<SignInView>()->Entity; }
  // Button 0 closes the page, 1 signs in and 2 signs in for double pay after a video.
  void Press(std::size_t button) { Entity().buttons.at(button)->onClick.Invoke(); }
  void Close() { Press(0); }
  /// Presses the doubled sign-in and lets its video play as `play` says, one frame later.
  void PressVideo(void (*play)(ScriptedAd&)) {
    Press(2);
    play(*ads_->video);
    Frames(1);
  }
  // A video watched to its end. Leaving out Rewarded makes it one closed early, which pays
  // nothing.
  static void Watched(ScriptedAd& video) {
    video.Opened();
    video.Rewarded();
    video.Closed();
  }

  bool ButtonsShown() {
    const bool signIn = Entity().buttons[1]->GetGameObject().ActiveSelf();
    EXPECT_EQ(Entity().buttons[2]->GetGameObject().ActiveSelf(), signIn) << "both or neither";
    return signIn;
  }
  glm::vec4 SlotColour(std::size_t i) {
    return Entity().gameObjects[i]->GetComponent<engine::Image>()->color;
  }
  /// Per slot, whether it is marked claimed ("Image1" on, "XianShi" off).
  std::vector<bool> Claimed() {
    std::vector<bool> claimed;
    for (const auto& slot : Entity().gameObjects) {
      const bool mark = slot->FindChild("Image1")->ActiveSelf();
      // The two marks must be opposites in each slot, so a slot showing both or neither fails
      // here.
      EXPECT_NE(mark, slot->FindChild("XianShi")->ActiveSelf()) << slot->Name();
      claimed.push_back(mark);
    }
    return claimed;
  }
  /// Which slots are gold (claimable now).
  std::vector<bool> Gold() {
    std::vector<bool> gold;
    for (std::size_t i = 0; i < Entity().gameObjects.size(); ++i) {
      const glm::vec4 colour = SlotColour(i);
      // A colour that is neither gold nor white fails here instead of passing as unclaimable.
      EXPECT_TRUE(colour == kGold || colour == kWhite) << i;
      gold.push_back(colour == kGold);
    }
    return gold;
  }
  std::string Status() { return Entity().statusLine->GetText(); }
  std::string MenuMoney() {
    return Page<MainUIView>()->GetComponent<MainUIEntity>()->money->GetText();
  }
  static std::vector<bool> Only(std::size_t i) {
    std::vector<bool> slots(7, false);
    slots[i] = true;
    return slots;
  }
  // FirstN(0) stands for no slot at all; n may be at most 7, the number of slots.
  static std::vector<bool> FirstN(std::size_t n) {
    std::vector<bool> slots(7, false);
    for (std::size_t i = 0; i < n; ++i) slots[i] = true;
    return slots;
  }

  NtpResponder responder_;
  // Shared with TuoZhan, so that a case can play the video's callbacks on the same client the game
  // uses.
  std::shared_ptr<ScriptedAdsClient> ads_ = std::make_shared<ScriptedAdsClient>();

 private:
  std::optional<std::string> savedZone_;
};

// Noon is far from either midnight, so the seconds a case runs for cannot change the day.
constexpr Local kMarch4Noon{2024, 3, 4, 12, 0};

TEST_F(SignInViewTest, FirstStartOffersDayOneInGoldWithBothButtons) {
  TimeIs(kMarch4Noon);
  SignInView& page = Open();
  EXPECT_EQ(page.colors[0], kGold);
  EXPECT_EQ(page.colors[1], kWhite);
  ASSERT_EQ(Entity().gameObjects.size(), 7u);
  EXPECT_EQ(Gold(), Only(0));
  EXPECT_EQ(Claimed(), FirstN(0));
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Entity().texts[i]->GetText(), std::to_string(kQians[i]));
    EXPECT_EQ(Entity().days[i]->GetText(), "Day " + std::to_string(i + 1));
  }
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SignInViewTest, SigningInPaysTheDayMarksItAndHidesTheButtons) {
  struct Case {
    const char* name;
    std::function<void()> signIn;
    int multiplier;
  };
  const Case cases[] = {
      {"sign in", [this] { Press(1); }, 1},
      {"sign in with a video", [this] { PressVideo(&SignInViewTest::Watched); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoSignInYet();
    // Used only by the video round, where the doubled pay is 2 * 20 = 40 against 20 for the plain
    // one.
    ads_->video->Loaded();
    TimeIs(kMarch4Noon);
    Open();
    c.signIn();
    EXPECT_EQ(GoodsData::Instance().Money, c.multiplier * kQians[0]);
    EXPECT_EQ(MenuMoney(), std::to_string(c.multiplier * kQians[0])) << "\"Money\" published";
    EXPECT_EQ(SignInData::Instance().BonusDays, 1);
    // Compares with the timer's present stamp, which moves with the clock, so no waiting may come
    // between the sign-in and this check.
    EXPECT_EQ(SignInData::Instance().GameLoginTime, GameTimer::Instance().TimeStamp_Int());
    EXPECT_EQ(Claimed(), FirstN(1));
    EXPECT_EQ(Gold(), std::vector<bool>(7, false)) << "slot 1 waits for tomorrow, white";
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(Status(), "Come back tomorrow");
  }
}

TEST_F(SignInViewTest, ARestartOnTheSameDayKeepsTheButtonsHiddenAndOnTheNextDayOffersSlotOne) {
  struct Case {
    const char* name;
    Local signedIn, restarted;
    bool claimable;
  };
  // The calendar day of the local zone decides, not the hours passed: 23 h 58 min apart is refused
  // and two minutes apart is allowed. In UTC the first pair falls on two days and the second on
  // one, so a comparison in UTC would get both wrong. In the third pair the day number drops from
  // 29 to 1.
  const Case cases[] = {
      {"00:01 then 23:59 of the same day", {2024, 3, 4, 0, 1}, {2024, 3, 4, 23, 59}, false},
      {"23:59 then 00:01 of the next day", {2024, 3, 4, 23, 59}, {2024, 3, 5, 0, 1}, true},
      {"the last day of February then March 1st", {2024, 2, 29, 23, 59}, {2024, 3, 1, 0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoSignInYet();
    RestartAt(c.signedIn);
    Open();
    Press(1);
    RestartAt(c.restarted);
    Open();
    EXPECT_EQ(SignInData::Instance().BonusDays, 1) << "read back from the store";
    // The restart must bring back the stamp of the sign-in, not replace it with the new time.
    EXPECT_EQ(SignInData::Instance().GameLoginTime, c.signedIn.Stamp());
    EXPECT_EQ(GoodsData::Instance().Money, kQians[0]);
    EXPECT_EQ(Claimed(), FirstN(1));
    EXPECT_EQ(ButtonsShown(), c.claimable);
    EXPECT_EQ(Gold(), c.claimable ? Only(1) : std::vector<bool>(7, false));
    if (c.claimable) {
      Press(1);
      // The second day adds its own reward: 20 + 30 = 50.
      EXPECT_EQ(GoodsData::Instance().Money, kQians[0] + kQians[1]);
    }
  }
}

TEST_F(SignInViewTest, AfterSevenSignInsEverySlotIsUnclaimedAndDayOneComesNext) {
  int paid = 0;
  // Unsigned like Local's day field, since the braces below do not accept a narrowing conversion.
  for (unsigned day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    RestartAt({2024, 3, day, 9, 0});
    Open();
    EXPECT_EQ(Gold(), Only(day - 1));
    EXPECT_EQ(Claimed(), FirstN(day - 1));
    Press(1);
    paid += kQians[day - 1];
    EXPECT_EQ(GoodsData::Instance().Money, paid);
  }
  // The count is not wrapped at 7. It shows as an empty row of slots, and the eighth sign-in takes
  // it to 8 and pays slot 0 again: 430 + 20 = 450.
  EXPECT_EQ(SignInData::Instance().BonusDays, 7);
  EXPECT_EQ(Claimed(), FirstN(0)) << "the cycle starts again";
  EXPECT_EQ(Gold(), std::vector<bool>(7, false));
  EXPECT_FALSE(ButtonsShown());

  RestartAt({2024, 3, 8, 9, 0});
  Open();
  EXPECT_EQ(Gold(), Only(0));
  EXPECT_TRUE(ButtonsShown());
  Press(1);
  EXPECT_EQ(GoodsData::Instance().Money, paid + kQians[0]);
  EXPECT_EQ(SignInData::Instance().BonusDays, 8);
}

TEST_F(SignInViewTest, WithoutNetworkTimeThePageWaitsAndRefreshesWhenTheTimeArrives) {
  // The responder is silent: the start-up exchange and every retry fail.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    // At least 100 ms of real time in all, more than one 50 ms receive timeout plus the 20 ms
    // pause before a retry.
    std::this_thread::sleep_for(milliseconds{5});
  }
  ASSERT_FALSE(GameTimer::Instance().TimeStamp_Bool());
  Open();
  EXPECT_FALSE(ButtonsShown());
  EXPECT_EQ(Status(), "Waiting for the time");
  EXPECT_EQ(Gold(), std::vector<bool>(7, false)) << "the slot to claim is white";
  EXPECT_EQ(Claimed(), FirstN(0));

  // Open is not called again, so the checks below see what the waiting page did by itself.
  TimeIs(kMarch4Noon);
  EXPECT_TRUE(ButtonsShown()) << "the open page refreshed itself";
  EXPECT_EQ(Gold(), Only(0));
  EXPECT_EQ(Status(), "");
}

TEST_F(SignInViewTest, ADoubledSignInWithoutAWatchedVideoPaysNothing) {
  struct Case {
    const char* name;
    bool loaded;
    void (*play)(ScriptedAd&);
    const char* tip;
  };
  // The round without a video must come first, since the scripted video is loaded from the second
  // round on.
  const Case cases[] = {
      {"no video loaded", false, [](ScriptedAd&) {}, "No video yet"},
      {"video closed early", true,
       [](ScriptedAd& video) {
         video.Opened();
         video.Closed();
       },
       nullptr},
  };
  // Set once for both rounds: neither signs in, so no record needs clearing in between.
  TimeIs(kMarch4Noon);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.loaded) ads_->video->Loaded();
    Open();
    PressVideo(c.play);
    EXPECT_EQ(GoodsData::Instance().Money, 0);
    EXPECT_EQ(SignInData::Instance().BonusDays, 0);
    EXPECT_TRUE(ButtonsShown()) << "today can still be claimed";
    if (c.tip) {
      ASSERT_NE(Page<TipsView>(), nullptr);
      EXPECT_EQ(Page<TipsView>()->GetComponent<TipsEntity>()->t->GetText(), c.tip);
    }
  }
  EXPECT_EQ(ads_->video->shows, 1) << "only the loaded video was shown";
}

TEST_F(SignInViewTest, OneDayPaysOnceHoweverThePressesAndTheRewardMeet) {
  struct Case {
    const char* name;
    std::function<void()> presses;
    int paid;
  };
  const Case cases[] = {
      {"two presses in one frame",
       [this] {
         Press(1);
         // The first press already claimed the day, so the second finds nothing to pay.
         Press(1);
       },
       kQians[0]},
      {"a sign-in while the video plays, then its reward",
       [this] {
         Press(2);
         ads_->video->Opened();
         Press(1);
         // The plain sign-in has claimed the day while the video was playing, so the reward must
         // not add its doubled pay on top.
         ads_->video->Rewarded();
         Frames(1);
       },
       kQians[0]},
      {"a reward earned before midnight that arrives after it, then a sign-in",
       [this] {
         Press(2);
         ads_->video->Opened();
         Seconds(61.0f);  // the stamp follows the clock past midnight
         // 23:59 plus 61 s is just past midnight, so the reward counts for 5 March and pays 2 * 20
         // = 40. The sign-in after it falls on that same day and pays nothing, which keeps
         // BonusDays at 1.
         ads_->video->Rewarded();
         Frames(1);
         Press(1);
       },
       2 * kQians[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoSignInYet();
    // Loading before the restart is enough, since RestartAt leaves the ads client alone.
    ads_->video->Loaded();
    RestartAt({2024, 3, 4, 23, 59});
    Open();
    c.presses();
    EXPECT_EQ(GoodsData::Instance().Money, c.paid);
    EXPECT_EQ(SignInData::Instance().BonusDays, 1);
    EXPECT_FALSE(ButtonsShown());
  }
}

TEST_F(SignInViewTest, ClosingHidesThePageAtOnceAndItGoesTwoSecondsLaterUnlessReopened) {
  TimeIs(kMarch4Noon);
  Open();
  // Kept to tell a reopened page from a new one; it is not used once the page has been removed.
  engine::GameObject* first = Page<SignInView>();
  Close();
  EXPECT_FALSE(first->ActiveSelf());
  Seconds(1.5f);
  Open();
  EXPECT_EQ(Page<SignInView>(), first) << "reopened in time: the same page";
  Close();
  // Counted from the second close: the wait starts over when the page is closed again.
  Seconds(2.1f);
  EXPECT_EQ(Page<SignInView>(), nullptr);
  Open();
  EXPECT_NE(Page<SignInView>(), nullptr);
  EXPECT_TRUE(ButtonsShown());
}

}  // namespace
