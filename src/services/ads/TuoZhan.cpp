#include "services/ads/TuoZhan.h"

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

TuoZhan::~TuoZhan() {
  ShutdownClient();
}

TuoZhan& TuoZhan::Instance() {
  if (TuoZhan* facade = _instance.Get()) return *facade;
  // There is a single scene for the whole run, so the object lives as long as the game.
  engine::GameObject& object = engine::Runtime::Get().GetScene().CreateObject("ADS");
  TuoZhan& facade = object.AddComponent<TuoZhan>();
  _instance = engine::HandleOf(facade);
  return facade;
}

void TuoZhan::ChuShi() {
  SetUpClient();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

// A show waits for the client's thread, whose handlers take adsMutex_: the ads are taken out
// under the lock and shown without it.
void TuoZhan::ShowRewardVideo(std::function<void()> callback) {
  std::shared_ptr<AdUnit> video;
  {
    std::lock_guard lock(adsMutex_);
    video = rewardBasedVideo;
  }
  if (!video || !video->IsLoaded()) return;
  {
    std::lock_guard rewardLock(rewardMutex_);
    rewardCallback = std::move(callback);
  }
  video->Show();
}

void TuoZhan::ShowInterstitial(bool b) {
  std::shared_ptr<AdUnit> ad;
  {
    std::lock_guard lock(adsMutex_);
    YouJiangLi = b;
    ad = interstitial;
  }
  if (ad && ad->IsLoaded()) ad->Show();
}

void TuoZhan::JiLi() {
  if (interstitial_bool)
    ShowInterstitial(false);
  else
    ShowRewardVideo();
}

void TuoZhan::Removebanner() {
  std::shared_ptr<AdUnit> banner;
  {
    std::lock_guard lock(adsMutex_);
    banner.swap(bannerView);
  }
  if (banner) banner->Destroy();
}

void TuoZhan::Update() {
  std::vector<std::function<void()>> granted;
  {
    std::lock_guard lock(rewardMutex_);
    granted.swap(rewardCallbacks);
  }
  // Run outside the lock: a reward may show the next video.
  for (auto& callback : granted) {
    callback();
    if (AdsClient* client = Client()) client->RewardDelivered();
  }
}

void TuoZhan::HandleOnAdLoaded() {
  GuangGaoMain::HandleOnAdLoaded();
}

void TuoZhan::HandleOnAdLeavingApplication() {
  GuangGaoMain::HandleOnAdLeavingApplication();
  std::lock_guard lock(adsMutex_);
  if (YouJiangLi) ++Qian;
}

void TuoZhan::HandleRewardBasedVideoOpened() {
  GuangGaoMain::HandleRewardBasedVideoOpened();
  engine::Log::Info("当显示广告时调用");
}

void TuoZhan::HandleRewardBasedVideoRewarded() {
  GuangGaoMain::HandleRewardBasedVideoRewarded();
  engine::Log::Info("当用户在观看视频时应该得到奖励。");
  std::lock_guard lock(rewardMutex_);
  if (rewardCallback) rewardCallbacks.push_back(rewardCallback);
}

void TuoZhan::HandleRewardBasedVideoLeftApplication() {
  GuangGaoMain::HandleRewardBasedVideoLeftApplication();
  engine::Log::Info("当广告点击导致用户离开应用程序时调用。");
}
