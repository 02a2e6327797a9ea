/*
 * Follows the local client's adverts through the facade, from load to show to end, with the frame
 * count as the clock. Playing to the end or finishing by command pays the reward, closing early
 * does not, and in each case the next advert loads after the same delay. A last test checks how
 * the option text is parsed, which needs no runtime.
 */
#include <gtest/gtest.h>

#include "services/ads/AdsTypes.h"
#include "services/ads/LocalAdsClient.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "tests/support/TestRuntime.h"

namespace {

// At the fixture's 60 frames a second: loads take 30 frames, adverts play 60.
constexpr LocalAdsClient::Options kOptions{.loadDelaySeconds = 0.5f, .lengthSeconds = 1.0f};

class LocalAdsClientTest : public testsupport::RuntimeTest {
 protected:
  LocalAdsClientTest() {
    RegisterAdsTypes();
    facade_.UseClient(client_);
    facade_.ChuShi();
  }
  ~LocalAdsClientTest() override { SDK::AnalyticsReporter::ResetForTests(); }

  // Goes by the name alone and does not ask whether the object is being destroyed, so tests that
  // end an advert run some frames before they call it.
  bool OverlayShown() { return Scene().FindRoot("AdOverlay") != nullptr; }

  std::shared_ptr<LocalAdsClient> client_ = std::make_shared<LocalAdsClient>(kOptions);
  TuoZhan& facade_ = TuoZhan::Instance();
  int rewards_ = 0;
};

TEST_F(LocalAdsClientTest, AdsLoadAfterTheDelay) {
  // 25 frames are about 0.42 s, short of the 0.5 s delay; with ten more, about 0.58 s have passed
  // and both loads are done.
  Frames(25);
  EXPECT_FALSE(facade_.interstitial_bool);
  EXPECT_FALSE(facade_.rewardBasedVideo_bool);
  Frames(10);
  EXPECT_TRUE(facade_.interstitial_bool);
  EXPECT_TRUE(facade_.rewardBasedVideo_bool);
}

TEST_F(LocalAdsClientTest, VideoPlayedToItsEndGrantsItsReward) {
  Frames(35);
  facade_.ShowRewardVideo([this] { ++rewards_; });
  EXPECT_TRUE(OverlayShown());
  // Showing uses the loaded video up, so the flag falls at once.
  EXPECT_FALSE(facade_.rewardBasedVideo_bool);
  // Frame 50 of 60 is still inside the advert, so nothing may be paid yet; the next 15 frames
  // carry it past the end.
  Frames(50);
  EXPECT_EQ(rewards_, 0);
  Frames(15);
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(OverlayShown());
  Frames(35);  // The next video loads.
  EXPECT_TRUE(facade_.rewardBasedVideo_bool);
  EXPECT_EQ(rewards_, 1);
}

TEST_F(LocalAdsClientTest, DriverCommandsEndTheAdvertOnScreen) {
  struct Case {
    const char* name;
    bool finish;
    int rewards;
  };
  for (const Case& c : {Case{"ad finish", true, 1}, Case{"ad close", false, 0}}) {
    SCOPED_TRACE(c.name);
    rewards_ = 0;
    // The first round waits here for the load requested at start-up, the second for the one
    // requested when the first advert ended.
    Frames(35);
    ASSERT_TRUE(facade_.rewardBasedVideo_bool);
    facade_.ShowRewardVideo([this] { ++rewards_; });
    Frames(5);
    // Both commands return true only while an advert is on screen, which the repeated call at the
    // end of the round confirms.
    EXPECT_TRUE(c.finish ? client_->FinishShowing() : client_->CloseShowing());
    Frames(2);
    EXPECT_EQ(rewards_, c.rewards);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(client_->FinishShowing()) << "nothing is on screen any more";
  }
}

TEST_F(LocalAdsClientTest, ClosedInterstitialLoadsTheNext) {
  Frames(35);
  // With both adverts loaded, JiLi picks the interstitial, so the close below is an
  // interstitial's.
  facade_.JiLi();
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(client_->CloseShowing());
  Frames(35);
  EXPECT_TRUE(facade_.interstitial_bool);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "HandleAdClosed event received"));
}

TEST(LocalAdsClientOptions, ParseTheEnvironmentText) {
  struct Case {
    const char* text;
    float delay, length;
    bool noFill, simulate;
  };
  // Keys left out keep their defaults of 1 s delay and 5 s length, and a bare word switches its
  // flag on. The times are whole numbers, which a float holds exactly, so they can be compared for
  // equality.
  for (const Case& c :
       {Case{"", 1.0f, 5.0f, false, false}, Case{"delay=0,length=2", 0.0f, 2.0f, false, false},
        Case{"nofill", 1.0f, 5.0f, true, false},
        Case{"simulate,delay=0,length=1", 0.0f, 1.0f, false, true}}) {
    SCOPED_TRACE(c.text);
    const auto options = LocalAdsClient::ParseOptions(c.text);
    EXPECT_EQ(options.loadDelaySeconds, c.delay);
    EXPECT_EQ(options.lengthSeconds, c.length);
    EXPECT_EQ(options.noFill, c.noFill);
    EXPECT_EQ(options.simulate, c.simulate);
  }
}

}  // namespace
