/*
 * Checks the advert facade against a scripted client, where loads, rewards, closes and failures
 * happen when a test raises them. That separates what the facade does in the call, such as
 * requesting the next advert on a close, from what it leaves to the main loop, such as paying a
 * reward. Threads of the test's own stand in for a client that delivers events off the main
 * thread. Results are read from the client's counters, the log and the analytics file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "services/ads/AdsTypes.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "tests/services/ads/ScriptedAdsClient.h"
#include "tests/support/TestRuntime.h"

namespace {

/// A started facade on a scripted client, with a reward counter to hand out.
class TuoZhanTest : public testsupport::RuntimeTest {
 protected:
  TuoZhanTest() {
    RegisterAdsTypes();
    facade_.UseClient(client_);
    facade_.ChuShi();
  }
  ~TuoZhanTest() override { SDK::AnalyticsReporter::ResetForTests(); }

  // The returned callback points at this fixture, so it must not run once the test is over.
  std::function<void()> CountReward() {
    return [this] { ++rewards_; };
  }
  /// A loaded video shown with the reward counter, as a screen does.
  void ShowLoadedVideo() {
    // The order is that of a real show: without a loaded video the facade would not show anything,
    // and the scripted Show does not raise the opening by itself.
    client_->video->Loaded();
    facade_.ShowRewardVideo(CountReward());
    client_->video->Opened();
  }
  std::string Analytics() const {
    // Reads the whole file anew on each call; a file that does not exist yet gives an empty
    // string.
    std::ifstream in(userData_.Path() / "analytics.jsonl");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::shared_ptr<ScriptedAdsClient> client_ = std::make_shared<ScriptedAdsClient>();
  TuoZhan& facade_ = TuoZhan::Instance();
  int rewards_ = 0;
};

TEST_F(TuoZhanTest, StartUpSetsUpTheClientAndRequestsBothAds) {
  EXPECT_EQ(facade_.GetGameObject().Name(), "ADS");
  EXPECT_EQ(&TuoZhan::Instance(), &facade_);
  EXPECT_TRUE(client_->pauseOnBackground);
  EXPECT_EQ(client_->initializedWith, BuildSettings::kAdAppId);
  ASSERT_EQ(client_->interstitials.size(), 1u);
  // Start-up creates one interstitial and asks it to load once.
  EXPECT_EQ(client_->Interstitial().loads, 1);
  EXPECT_EQ(client_->video->loads, 1);
}

TEST_F(TuoZhanTest, RewardedVideoWithoutALoadedVideoNeverRuns) {
  facade_.ShowRewardVideo(CountReward());
  EXPECT_EQ(client_->video->shows, 0);
  // Even a reward the client raises later belongs to no callback.
  client_->video->Rewarded();
  Frames(2);
  // The refused call must drop its callback instead of keeping it for a later video.
  EXPECT_EQ(rewards_, 0);
}

TEST_F(TuoZhanTest, GrantedRewardRunsOnceOnTheNextFrame) {
  struct Case {
    const char* name;
    bool fromClientThread;
  };
  for (const Case& c : {Case{"main thread", false}, Case{"client thread", true}}) {
    SCOPED_TRACE(c.name);
    rewards_ = 0;
    ShowLoadedVideo();
    EXPECT_FALSE(facade_.rewardBasedVideo_bool);
    // The thread is joined before the check, so the reward has surely been raised by then. The
    // callback still runs on the main loop, which is why rewards_ can be a plain int.
    if (c.fromClientThread)
      std::thread([&] { client_->video->Rewarded(); }).join();
    else
      client_->video->Rewarded();
    EXPECT_EQ(rewards_, 0) << "the reward must wait for the main loop";
    Frames(1);
    EXPECT_EQ(rewards_, 1);
    client_->video->Closed();
    // Closing after the reward, and the frames that follow, must not pay a second time.
    Frames(3);
    EXPECT_EQ(rewards_, 1);
  }
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "当用户在观看视频时应该得到奖励。"));
  // The search is for raw text, so it fixes the key order and the compact spacing as well as the
  // values.
  EXPECT_NE(Analytics().find(R"({"report":"event","id":"GuangGao","attributes":{"计数":"+1"}})"),
            std::string::npos);
}

TEST_F(TuoZhanTest, VideoClosedEarlyRunsNothingAndLoadsTheNext) {
  ShowLoadedVideo();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "当显示广告时调用"));
  client_->video->Closed();
  Frames(2);
  EXPECT_EQ(rewards_, 0);
  // One load from start-up and one requested by the close.
  EXPECT_EQ(client_->video->loads, 2);
}

TEST_F(TuoZhanTest, JiLiPrefersTheInterstitial) {
  client_->Interstitial().Loaded();
  client_->video->Loaded();
  facade_.JiLi();
  EXPECT_EQ(client_->Interstitial().shows, 1);
  EXPECT_EQ(client_->video->shows, 0);
}

TEST_F(TuoZhanTest, JiLiFallsBackToAVideoWithoutReward) {
  ShowLoadedVideo();  // An earlier screen's reward stays the last callback.
  client_->video->Rewarded();
  Frames(1);
  client_->video->Closed();
  ASSERT_EQ(rewards_, 1);

  client_->video->Loaded();
  facade_.JiLi();
  // One show from the earlier screen and one from JiLi.
  EXPECT_EQ(client_->video->shows, 2);
  client_->video->Opened();
  client_->video->Rewarded();
  Frames(2);
  // The count stays at 1 because a video shown by JiLi has no reward, and the callback left from
  // the earlier screen must not be run again for it.
  EXPECT_EQ(rewards_, 1);
}

TEST_F(TuoZhanTest, ClosedInterstitialRequestsTheNextAndReportsChaPing) {
  // The reference stays valid after the next request, because the client's list keeps every
  // interstitial alive. Interstitial() itself returns the newest, so after the close it is a
  // different advert from this one.
  ScriptedAd& first = client_->Interstitial();
  first.Loaded();
  EXPECT_TRUE(facade_.interstitial_bool);
  facade_.ShowInterstitial(true);
  first.Opened();
  first.events.leftApplication();
  first.Closed();

  EXPECT_FALSE(facade_.interstitial_bool);
  EXPECT_TRUE(first.destroyed);
  // A closed interstitial is replaced by a new object, unlike the video, which is one object
  // loaded again.
  ASSERT_EQ(client_->interstitials.size(), 2u);
  EXPECT_EQ(client_->Interstitial().loads, 1);
  EXPECT_EQ(facade_.Qian, 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "HandleAdClosed event received"));
  EXPECT_NE(Analytics().find(R"({"report":"event","id":"ChaPing","attributes":{"计数":"+1"}})"),
            std::string::npos);
}

// Raises an event on a thread of its own and waits for its handler, as a client delivering its
// events on its own thread does; false when the handler has not run within a second.
bool RaisedOnTheClientsThread(std::function<void()> event) {
  // The promise is shared with the thread, which may outlive this function: after a timeout the
  // caller moves on while the thread can still be waiting in its handler.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  // Detached and not joined, since joining a thread stuck on a lock would hang the test instead of
  // failing it.
  std::thread([event = std::move(event), done] {
    event();
    done->set_value();
  }).detach();
  return finished.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
}

TEST_F(TuoZhanTest, ShowsWaitForTheClientsThreadWithoutHoldingTheFacadesLock) {
  // The "left application" handlers take the facade's lock: a show holding it would deadlock.
  ScriptedAd& interstitial = client_->Interstitial();
  interstitial.Loaded();
  // This runs on the main thread inside Show, which cannot return until the handler on the other
  // thread has finished or the second is up.
  interstitial.duringShow = [&] {
    EXPECT_TRUE(RaisedOnTheClientsThread([&] { interstitial.events.leftApplication(); }));
  };
  facade_.ShowInterstitial(true);
  EXPECT_EQ(interstitial.shows, 1);
  EXPECT_EQ(facade_.Qian, 1);

  client_->video->Loaded();
  // The reward arrives before Show has returned, so the facade must have stored the callback
  // before it calls Show. If it stored it afterwards, the count below would stay at 0.
  client_->video->duringShow = [&] {
    EXPECT_TRUE(RaisedOnTheClientsThread([&] {
      client_->video->Opened();
      client_->video->events.leftApplication();
      client_->video->Rewarded();
    }));
  };
  facade_.ShowRewardVideo(CountReward());
  Frames(2);
  EXPECT_EQ(rewards_, 1);
}

TEST_F(TuoZhanTest, FailedLoadsRetryAfterABackOff) {
  client_->Interstitial().FailedToLoad();
  client_->video->FailedToLoad();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                            "HandleFailedToReceiveAd event received with message: No fill"));
  // Stops two frames short of the back-off, where nothing may have been requested yet. The four
  // frames after that end two past it, which leaves a little room for rounding on both sides.
  const int framesBeforeRetry = int(GuangGaoMain::kRetrySeconds * 60.0f) - 2;
  Frames(framesBeforeRetry);
  EXPECT_EQ(client_->interstitials.size(), 1u);
  EXPECT_EQ(client_->video->loads, 1);
  Frames(4);
  // The retry makes a new interstitial object but loads the same video object again.
  EXPECT_EQ(client_->interstitials.size(), 2u);
  EXPECT_EQ(client_->video->loads, 2);
}

TEST_F(TuoZhanTest, AFailureAfterALoadIsNotRetried) {
  client_->video->Loaded();
  client_->video->FailedToLoad();
  // Five frames past the point where a retry would have come. The video loaded earlier is still
  // ready, so no new request is needed.
  Frames(int(GuangGaoMain::kRetrySeconds * 60.0f) + 5);
  EXPECT_EQ(client_->video->loads, 1);
  EXPECT_TRUE(facade_.rewardBasedVideo_bool);
}

}  // namespace
