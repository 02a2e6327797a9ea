/*
 * Drives the load cycle of the ads: SetUpClient binds the rewarded video's events, the request
 * methods start loads, and the handlers turn the resulting events into ready flags and further
 * requests. Each banner or interstitial request makes a new ad that Replace swaps in, while the
 * rewarded video is one object loaded again and again. Failures return through RetryLater.
 * SetUpClient must come first, since the requests do nothing without a client or a video.
 */
#include "services/ads/GuangGaoMain.h"

#include <utility>

#include "BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/DesktopAdsClient.h"
#include "services/ads/LocalAdsClient.h"
#include "services/analytics/AnalyticsReporter.h"

namespace {

/// No adverts on a desktop, unless ROLLAWAY_ADS=simulate asks for the phone's to be played out.
std::shared_ptr<AdsClient> DefaultClient() {
  const LocalAdsClient::Options options = LocalAdsClient::OptionsFromEnvironment();
  // The other settings count only together with simulate: ROLLAWAY_ADS=delay=0 alone still gives
  // the desktop client.
  if (options.simulate) return std::make_shared<LocalAdsClient>(options);
  return std::make_shared<DesktopAdsClient>();
}

}  // namespace

GuangGaoMain::~GuangGaoMain() {
  // TuoZhan's destructor has already made this call and LocalAdsClient's destructor makes another,
  // so a client's Shutdown must tolerate being repeated.
  ShutdownClient();
}

void GuangGaoMain::UseClient(std::shared_ptr<AdsClient> client) {
  client_ = std::move(client);
}

void GuangGaoMain::SetUpClient() {
  if (!client_) client_ = DefaultClient();
  client_->SetiOSAppPauseOnBackground(true);
  client_->Initialize(BuildSettings::kAdAppId);
  // The client's ads are its own: whatever an earlier client had ready is gone with it.
  interstitial_bool = false;
  rewardBasedVideo_bool = false;
  std::shared_ptr<AdUnit> video = client_->RewardBasedVideo();
  AdEvents& events = video->events;
  // The handlers are bound before the video reaches its slot, so the first RequestRewardBasedVideo
  // cannot load it without them. They capture a bare this, which is why the client must be shut
  // down before this object is destroyed.
  events.loaded = [this] { HandleRewardBasedVideoLoaded(); };
  events.failedToLoad = [this](const std::string& message) {
    HandleRewardBasedVideoFailedToLoad(message);
  };
  events.opening = [this] { HandleRewardBasedVideoOpened(); };
  events.started = [this] { HandleRewardBasedVideoStarted(); };
  events.rewarded = [this] { HandleRewardBasedVideoRewarded(); };
  events.closed = [this] { HandleRewardBasedVideoClosed(); };
  events.leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
  std::lock_guard lock(adsMutex_);
  rewardBasedVideo = std::move(video);
}

void GuangGaoMain::ShutdownClient() {
  if (client_) client_->Shutdown();
}

void GuangGaoMain::RetryLater(void (GuangGaoMain::*request)()) {
  // Handlers run on the client's thread; the timer service belongs to the main loop.
  engine::Runtime::Get().Post([self = engine::HandleOf(*this), request] {
    engine::Runtime::Get().GetTimers().Start(kRetrySeconds,
                                             [self, request] {
                                               // The handle is resolved when the timer fires, so
                                               // the request lapses if the component was removed
                                               // during the wait.
                                               if (GuangGaoMain* main = self.Get())
                                                 (main->*request)();
                                             },
                                             {.base = engine::TimeBase::Real});
  });
}

// The client may wait for its thread inside LoadAd, Destroy or Show, and that thread's handlers
// take adsMutex_: the lock only guards swapping the ad objects, never a call into the client.
void GuangGaoMain::Replace(std::shared_ptr<AdUnit>& slot, std::shared_ptr<AdUnit> fresh,
                           const std::string& unitId) {
  std::shared_ptr<AdUnit> old;
  {
    std::lock_guard lock(adsMutex_);
    // The slot holds the new ad before its load starts, so whoever reacts to the loaded event
    // finds that ad there. It is copied, not moved, because the load below still needs it.
    old = std::exchange(slot, fresh);
  }
  // Destroyed before the new load starts, so that late events of the old ad cannot disturb the
  // flag the new one sets.
  if (old) old->Destroy();
  fresh->LoadAd(CreateAdRequest(), unitId);
}

void GuangGaoMain::RequestBanner() {
  if (!client_) return;
  std::shared_ptr<AdUnit> banner = client_->Create(AdKind::Banner, BuildSettings::kAdBannerId);
  AdEvents& events = banner->events;
  // A banner has no ready flag, as it shows itself once loaded; of its handlers only the failure
  // one does more than log.
  events.loaded = [this] { HandleAdLoaded(); };
  events.failedToLoad = [this](const std::string& message) { HandleAdFailedToLoad(message); };
  events.opening = [this] { HandleAdOpened(); };
  events.closed = [this] { HandleAdClosed(); };
  events.leftApplication = [this] { HandleAdLeftApplication(); };
  Replace(bannerView, std::move(banner), BuildSettings::kAdBannerId);
}

void GuangGaoMain::RequestInterstitial() {
  if (!client_) return;
  std::shared_ptr<AdUnit> ad =
      client_->Create(AdKind::Interstitial, BuildSettings::kAdInterstitialId);
  AdEvents& events = ad->events;
  events.loaded = [this] { HandleOnAdLoaded(); };
  events.failedToLoad = [this](const std::string& message) { HandleOnAdFailedToLoad(message); };
  events.opening = [this] { HandleOnAdOpened(); };
  events.closed = [this] { HandleOnAdClosed(); };
  events.leftApplication = [this] { HandleOnAdLeavingApplication(); };
  Replace(interstitial, std::move(ad), BuildSettings::kAdInterstitialId);
}

void GuangGaoMain::RequestRewardBasedVideo() {
  std::shared_ptr<AdUnit> video;
  {
    std::lock_guard lock(adsMutex_);
    video = rewardBasedVideo;
  }
  // The same object is loaded again, so its handlers stay bound and nothing is destroyed.
  if (video) video->LoadAd(CreateAdRequest(), BuildSettings::kAdRewardedId);
}

void GuangGaoMain::HandleAdLoaded() {
  engine::Log::Info("HandleAdLoaded event received");
}

void GuangGaoMain::HandleAdFailedToLoad(const std::string& message) {
  engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
  RetryLater(&GuangGaoMain::RequestBanner);
}

void GuangGaoMain::HandleAdOpened() {
  engine::Log::Info("HandleAdOpened event received");
}

void GuangGaoMain::HandleAdClosed() {
  engine::Log::Info("HandleAdClosed event received");
}

void GuangGaoMain::HandleAdLeftApplication() {
  engine::Log::Info("HandleAdLeftApplication event received");
}

void GuangGaoMain::HandleOnAdLoaded() {
  interstitial_bool = true;
  engine::Log::Info("HandleAdLoaded event received");
}

void GuangGaoMain::HandleOnAdFailedToLoad(const std::string& message) {
  engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
  // A failure that arrives while an interstitial is still ready starts no retry; the next request
  // then comes when that one closes.
  if (!interstitial_bool) RetryLater(&GuangGaoMain::RequestInterstitial);
}

void GuangGaoMain::HandleOnAdOpened() {
  engine::Log::Info("HandleAdOpened event received");
}

void GuangGaoMain::HandleOnAdClosed() {
  // Cleared before the request: the client may report the new ad as loaded before
  // RequestInterstitial returns, and clearing afterwards would hide that ad.
  interstitial_bool = false;
  RequestInterstitial();
  SDK::AnalyticsReporter::Instance().Event(SDK::AnalyticsReporter::ChaPing);
  engine::Log::Info("HandleAdClosed event received");
}

void GuangGaoMain::HandleOnAdLeavingApplication() {
  engine::Log::Info("HandleAdLeavingApplication event received");
}

void GuangGaoMain::HandleRewardBasedVideoLoaded() {
  rewardBasedVideo_bool = true;
}

void GuangGaoMain::HandleRewardBasedVideoFailedToLoad(const std::string& /*message*/) {
  if (!rewardBasedVideo_bool) RetryLater(&GuangGaoMain::RequestRewardBasedVideo);
}

void GuangGaoMain::HandleRewardBasedVideoOpened() {}

void GuangGaoMain::HandleRewardBasedVideoStarted() {
  // Cleared when playback starts, so widgets that poll the flag stop offering the video while it
  // is on screen.
  rewardBasedVideo_bool = false;
}

void GuangGaoMain::HandleRewardBasedVideoRewarded() {
  // Only the analytics event is sent here; TuoZhan's override calls this first and then queues the
  // screen's callback.
  SDK::AnalyticsReporter::Instance().Event(SDK::AnalyticsReporter::GuangGao);
}

void GuangGaoMain::HandleRewardBasedVideoClosed() {
  // Reloading hangs on closed rather than rewarded, so a video closed early is replaced as well.
  RequestRewardBasedVideo();
}

void GuangGaoMain::HandleRewardBasedVideoLeftApplication() {}
