#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdsClient.h"

/// An ads client whose adverts do only what the test says: loads succeed or fail, and shows,
/// rewards and closes happen when the test raises them (from any thread it likes).
class ScriptedAd : public AdUnit {
 public:
  void LoadAd(const AdRequest&, const std::string&) override { ++loads; }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    ++shows;
    loaded = false;
    if (duringShow) duringShow();
  }
  void Destroy() override { destroyed = true; }

  void Loaded() {
    loaded = true;
    events.loaded();
  }
  void FailedToLoad() { events.failedToLoad("No fill"); }
  /// The show as the client reports it: opening, and for a video started.
  void Opened() {
    events.opening();
    if (events.started) events.started();
  }
  void Rewarded() { events.rewarded(); }
  void Closed() { events.closed(); }

  /// What the client does inside Show before it returns (a real one waits for its thread there).
  std::function<void()> duringShow;
  int loads = 0;
  int shows = 0;
  bool loaded = false;
  bool destroyed = false;
};

class ScriptedAdsClient : public AdsClient {
 public:
  void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground = pause; }
  void Initialize(const std::string& applicationId) override { initializedWith = applicationId; }
  std::shared_ptr<AdUnit> RewardBasedVideo() override { return video; }
  std::shared_ptr<AdUnit> Create(AdKind kind, const std::string&) override {
    auto ad = std::make_shared<ScriptedAd>();
    (kind == AdKind::Banner ? banners : interstitials).push_back(ad);
    return ad;
  }

  ScriptedAd& Interstitial() { return *interstitials.back(); }

  std::shared_ptr<ScriptedAd> video = std::make_shared<ScriptedAd>();
  std::vector<std::shared_ptr<ScriptedAd>> interstitials;
  std::vector<std::shared_ptr<ScriptedAd>> banners;
  bool pauseOnBackground = false;
  std::string initializedWith;
};
