/*
 * Checks the desktop's client, which plays no adverts: a rewarded video is ready almost at once,
 * and showing it pays the reward on the next frame with a notice in place of an overlay. The tests
 * drive it through the facade and look at the reward count, the notices among the scene's roots
 * and the absence of an advert overlay.
 */
#include <gtest/gtest.h>

#include "data/DataTypes.h"
#include "data/LanguageManager.h"
#include "platform/ui/Text.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/DesktopAdsClient.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/bridges/ToastOverlay.h"
#include "tests/support/TestRuntime.h"

namespace {

/// A started facade on the desktop's client, with the reward notice in the dictionary.
class DesktopAdsClientTest : public testsupport::RuntimeTest {
 protected:
  DesktopAdsClientTest() {
    ResetDataStateForTests();
    // The entry goes in after the data reset, so that the reset cannot wipe it. The destructor
    // resets again to keep it out of later tests.
    LanguageManager::Instance().dict[DesktopAdsClient::kRewardNoticeKey] = "Reward received!";
    RegisterAdsTypes();
    facade_.UseClient(std::make_shared<DesktopAdsClient>());
    facade_.ChuShi();
  }
  ~DesktopAdsClientTest() override {
    SDK::AnalyticsReporter::ResetForTests();
    ResetDataStateForTests();
  }

  /// The texts of the notices on screen.
  std::vector<std::string> Notices() {
    // Several notices can stand side by side as roots of the same name, so all roots are searched
    // instead of taking the first match. A notice marked as destroyed no longer counts.
    std::vector<std::string> texts;
    for (const auto& root : Scene().Roots())
      if (root->Name() == ToastOverlay::kObjectName && !root->IsDestroyed())
        texts.push_back(root->GetComponentInChildren<engine::Text>()->GetText());
    return texts;
  }
  bool AdvertShown() { return Scene().FindRoot(AdOverlay::kObjectName) != nullptr; }

  TuoZhan& facade_ = TuoZhan::Instance();
  int rewards_ = 0;
};

TEST_F(DesktopAdsClientTest, VideoIsReadyAtOnceAndNoInterstitialEverLoads) {
  Frames(1);
  EXPECT_TRUE(facade_.rewardBasedVideo_bool);
  // Ten seconds at 60 frames a second, to give an interstitial ample time to appear.
  Frames(600);
  EXPECT_FALSE(facade_.interstitial_bool);
}

TEST_F(DesktopAdsClientTest, RewardIsGrantedAtOnceWithANoticeAndNoAdvert) {
  Frames(1);
  facade_.ShowRewardVideo([this] { ++rewards_; });
  EXPECT_EQ(rewards_, 0) << "the reward arrives on the main loop, not inside the call";
  Frames(1);
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(AdvertShown());
  EXPECT_EQ(Notices(), std::vector<std::string>{"Reward received!"});
  // Ready again for the next screen that offers one, and a reward is paid once.
  Frames(1);
  EXPECT_TRUE(facade_.rewardBasedVideo_bool);
  Frames(30);
  EXPECT_EQ(rewards_, 1);
  // A second show with its own callback pays again, so the single payment above is a limit per
  // show and not for the whole session.
  facade_.ShowRewardVideo([this] { ++rewards_; });
  Frames(1);
  EXPECT_EQ(rewards_, 2);
}

TEST_F(DesktopAdsClientTest, JiLiShowsNothing) {
  Frames(1);
  facade_.JiLi();
  Frames(2);
  EXPECT_FALSE(AdvertShown());
  EXPECT_TRUE(Notices().empty());
  // JiLi falls back to the video when no interstitial is loaded. On this client that brings up
  // neither advert nor notice, and a video is still on offer afterwards.
  EXPECT_TRUE(facade_.rewardBasedVideo_bool);
}

}  // namespace
