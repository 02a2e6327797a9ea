#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/scene/Component.h"
#include "services/ads/AdsClient.h"

/// Loads the advertisements through the ads client, keeps one interstitial and one rewarded
/// video ready, reloads them after use or failure and keeps a ready flag for each. The handlers
/// run on the client's thread: the flags are atomic and the ad objects are guarded by one lock,
/// which is never held while a call into the client waits for that thread.
class GuangGaoMain : public engine::Behaviour {
 public:
  /// Failed loads are retried after this many seconds of real time rather than at once, so an
  /// offline device does not ask the client again and again within one frame.
  static constexpr float kRetrySeconds = 2.0f;

  ~GuangGaoMain() override;

  std::shared_ptr<AdUnit> bannerView;
  std::shared_ptr<AdUnit> interstitial;
  std::shared_ptr<AdUnit> rewardBasedVideo;
  /// An interstitial is loaded and not yet shown.
  std::atomic<bool> interstitial_bool{false};
  /// A rewarded video is loaded and not yet started.
  std::atomic<bool> rewardBasedVideo_bool{false};

  /// The client used from the next set-up on; without one, set-up makes the desktop's client
  /// (DesktopAdsClient, or LocalAdsClient under ROLLAWAY_ADS=simulate).
  void UseClient(std::shared_ptr<AdsClient> client);
  AdsClient* Client() const { return client_.get(); }

  AdRequest CreateAdRequest() const { return {}; }
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();

  virtual void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  virtual void HandleOnAdLeavingApplication();

  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  virtual void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  virtual void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  virtual void HandleRewardBasedVideoLeftApplication();

 protected:
  /// The client set-up: pause flag, initialisation and the rewarded video's events.
  void SetUpClient();
  /// Stops the client's thread; the most derived class calls it first thing in its destructor,
  /// so no handler runs on a half-destroyed object.
  void ShutdownClient();
  /// Runs `request` on the main loop after kRetrySeconds, if this component still exists.
  void RetryLater(void (GuangGaoMain::*request)());
  /// Puts `fresh` in `slot`, destroys the ad it held and loads `fresh`; only the swap is locked.
  void Replace(std::shared_ptr<AdUnit>& slot, std::shared_ptr<AdUnit> fresh,
               const std::string& unitId);

  std::recursive_mutex adsMutex_;

 private:
  std::shared_ptr<AdsClient> client_;
};
