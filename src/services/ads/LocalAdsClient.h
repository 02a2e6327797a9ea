#pragma once

#include <memory>
#include <string>

#include "services/ads/AdsClient.h"

class AdEventThread;
class LocalAd;

/// A stand-in for the phone's ad network, for tests and for checking the phone's flow on a
/// desktop. Ads load after a short delay of real time, show as a full-screen overlay (AdOverlay)
/// with a countdown and a close button, and raise their events from the client's own thread. A
/// rewarded video grants its reward only when it plays to its end; closing it early (the close
/// button, or CloseShowing) grants nothing.
///
/// The game uses it when the environment variable ROLLAWAY_ADS, a comma-separated list, holds
/// `simulate`; its other items set the behaviour:
///   delay=<seconds>   load delay (default 1)
///   length=<seconds>  how long an advert plays (default 5)
///   nofill            every load fails with "No fill" (an offline device)
/// for example ROLLAWAY_ADS=simulate,delay=0,length=2. The automation driver's `ad finish` and
/// `ad close` call FinishShowing and CloseShowing.
class LocalAdsClient : public AdsClient {
 public:
  struct Options {
    float loadDelaySeconds = 1.0f;
    float lengthSeconds = 5.0f;
    bool noFill = false;
    /// `simulate` was given: the game plays these adverts rather than the desktop's none.
    bool simulate = false;
  };
  static Options OptionsFromEnvironment();
  static Options ParseOptions(const std::string& text);

  explicit LocalAdsClient(Options options);
  ~LocalAdsClient() override;

  void SetiOSAppPauseOnBackground(bool) override {}
  void Initialize(const std::string&) override {}
  std::shared_ptr<AdUnit> RewardBasedVideo() override;
  std::shared_ptr<AdUnit> Create(AdKind kind, const std::string& unitId) override;
  void Shutdown() override;

  /// The advert on screen plays to its end; false when none is shown.
  bool FinishShowing();
  /// The advert on screen is closed early; false when none is shown.
  bool CloseShowing();

  /// What the ads share: the options, the event thread and the advert on screen.
  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::shared_ptr<LocalAd> rewardBasedVideo_;
};
