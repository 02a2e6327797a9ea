#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/scene/Handle.h"
#include "services/ads/GuangGaoMain.h"

/// The advertising facade (拓展) that screens call: shows interstitials and rewarded videos and
/// hands a video's reward to the screen that asked for it, on the main loop, one frame after the
/// client granted it (the client raises its events on its own thread).
class TuoZhan : public GuangGaoMain {
 public:
  ~TuoZhan() override;

  /// The facade; reads null once its object is gone (each test run makes a fresh one).
  static inline engine::Handle<TuoZhan> _instance;
  /// The facade, created on first use on a scene object named "ADS".
  static TuoZhan& Instance();

  /// The reward callback of the video shown last.
  std::function<void()> rewardCallback;
  /// Rewards granted and not yet delivered; guarded by rewardMutex_.
  std::vector<std::function<void()>> rewardCallbacks;
  /// Interstitial clicks that left the app while YouJiangLi was set (钱); guarded, like
  /// YouJiangLi, by adsMutex_.
  std::int32_t Qian = 0;
  /// The interstitial shown last was asked for with the reward flag (有奖励).
  bool YouJiangLi = false;

  /// Start-up (初始): the client set-up, then the first interstitial and rewarded video.
  void ChuShi();
  /// Shows the loaded rewarded video; `callback` runs once when it grants its reward. Without a
  /// loaded video nothing happens and the callback is dropped.
  void ShowRewardVideo(std::function<void()> callback = {});
  void ShowInterstitial(bool b);
  /// An interstitial if one is ready, else a rewarded video without reward (激励).
  void JiLi();
  void Showbanner() { RequestBanner(); }
  void Removebanner();

  /// Delivers the granted rewards.
  void Update() override;

  void HandleOnAdLoaded() override;
  void HandleOnAdLeavingApplication() override;
  void HandleRewardBasedVideoOpened() override;
  void HandleRewardBasedVideoRewarded() override;
  void HandleRewardBasedVideoLeftApplication() override;

 private:
  std::mutex rewardMutex_;
};
