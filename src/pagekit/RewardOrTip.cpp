/*
 * Offers a rewarded video, or a tip when none is loaded; the page overload wraps its reward and
 * passes it on.
 */
#include "pagekit/RewardOrTip.h"

#include <memory>

#include "framework/BaseActivity.h"
#include "pagekit/TipsView.h"
#include "services/ads/TuoZhan.h"

bool ShowRewardOrTip(std::function<void()> reward) {
  TuoZhan& ads = TuoZhan::Instance();
  if (!ads.rewardBasedVideo_bool) {
    TipsView::ShowText(kNoVideoTip);
    return false;
  }
  ads.ShowRewardVideo(std::move(reward));
  return true;
}

bool ShowRewardOrTip(const BaseActivity& page, std::function<void()> reward) {
  return ShowRewardOrTip([page = page.weak_from_this(), reward = std::move(reward)] {
    // The lock also keeps the page alive while the reward runs.
    if (auto alive = page.lock()) reward();
  });
}
