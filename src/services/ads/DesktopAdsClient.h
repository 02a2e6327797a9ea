#pragma once

#include <memory>
#include <string>

#include "services/ads/AdsClient.h"

/// The advertising client of a desktop build, where there is no ad network: interstitials and
/// banners never load, so no advert covers the game, and the rewarded video is always ready and
/// grants its reward at once when shown, without a countdown. Each reward handed to a screen
/// shows a short localised notice. Events are raised on the main loop at the start of the next
/// frame, as a real client's would arrive, never inside the call that caused them.
class DesktopAdsClient : public AdsClient {
 public:
  /// The text key of the notice shown when a reward is handed over.
  static constexpr const char* kRewardNoticeKey = "JiangLiDaoZhang";

  DesktopAdsClient();

  void SetiOSAppPauseOnBackground(bool) override {}
  void Initialize(const std::string&) override {}
  std::shared_ptr<AdUnit> RewardBasedVideo() override;
  std::shared_ptr<AdUnit> Create(AdKind kind, const std::string& unitId) override;
  void RewardDelivered() override;

 private:
  std::shared_ptr<AdUnit> rewardBasedVideo_;
};
