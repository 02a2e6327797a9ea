/*
 * Supplies ads where no network exists: one shared InstantVideo that answers loads and shows with
 * events posted to the main loop, and a new AbsentAd for each banner or interstitial. Because of
 * the posting, GuangGaoMain finishes its own step before a handler runs.
 */
#include "services/ads/DesktopAdsClient.h"

#include "data/LanguageManager.h"
#include "platform/runtime/Runtime.h"
#include "services/bridges/ToastOverlay.h"

namespace {

/// An advert that never fills: no event, so nothing retries.
class AbsentAd : public AdUnit {
 public:
  void LoadAd(const AdRequest&, const std::string&) override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
  void Destroy() override {}
};

/// The rewarded video: loaded as soon as asked, and shown by granting its reward.
class InstantVideo : public AdUnit, public std::enable_shared_from_this<InstantVideo> {
 public:
  void LoadAd(const AdRequest&, const std::string&) override {
    Raise([](InstantVideo& video) {
      video.loaded_ = true;
      if (video.events.loaded) video.events.loaded();
    });
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) return;
    // Cleared before the events go out, so a second Show without a new load does nothing.
    loaded_ = false;
    Raise([](InstantVideo& video) {
      // The order matters to GuangGaoMain: started clears its ready flag, rewarded lets the facade
      // queue the callback, and closed requests the next load.
      for (auto event :
           {&AdEvents::opening, &AdEvents::started, &AdEvents::rewarded, &AdEvents::closed})
        if (video.events.*event) (video.events.*event)();
    });
  }
  void Destroy() override {
    destroyed_ = true;
    loaded_ = false;
  }

 private:
  void Raise(void (*deliver)(InstantVideo&)) {
    // The weak pointer and the check at delivery drop events that were posted before the ad was
    // destroyed or freed.
    engine::Runtime::Get().Post([self = weak_from_this(), deliver] {
      if (auto video = self.lock(); video && !video->destroyed_) deliver(*video);
    });
  }

  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace

DesktopAdsClient::DesktopAdsClient() : rewardBasedVideo_(std::make_shared<InstantVideo>()) {}

std::shared_ptr<AdUnit> DesktopAdsClient::RewardBasedVideo() {
  return rewardBasedVideo_;
}

std::shared_ptr<AdUnit> DesktopAdsClient::Create(AdKind, const std::string&) {
  return std::make_shared<AbsentAd>();
}

void DesktopAdsClient::RewardDelivered() {
  if (auto text = LanguageManager::Instance().LanguageSetUIText(kRewardNoticeKey))
    ToastOverlay::Show(*text);
}
