#include "gameplay/pages/OverView.h"

#include <memory>

#include "data/CheckpointData.h"
#include "gameplay/clock/kaiShiYouXiView.h"
#include "gameplay/pages/LevelRoute.h"
#include "gameplay/pages/OverEntity.h"
#include "pagekit/TipsView.h"
#include "platform/scene/GameObject.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/audio/AudioClass.h"

namespace {

/// Audio id of the failure music.
constexpr std::int32_t kFailureMusic = 2;
/// Text id of "no rewarded video is ready".
constexpr std::int32_t kNoVideoTip = 35;

}  // namespace

void OverView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<OverEntity>());
  if (!Entity) return;
  const Action actions[] = {[this] { CaiDan(); }, [this] { ChongZhi(); }, [this] { FuHuo(); }};
  for (std::size_t i = 0; i < Entity->buttons.size() && i < std::size(actions); ++i)
    if (Entity->buttons[i]) Entity->buttons[i]->onClick.AddListener(actions[i]);
}

void OverView::OnEnabled() {
  open_ = true;
  SDK::AudioClass::Instance().ChoosingSongs(kFailureMusic);
}

void OverView::OnDisabled() {
  if (!open_) return;
  open_ = false;
  SDK::AudioClass::Instance().SuiJi_BeiJing();
  SDK::AnalyticsReporter::Instance().FailLevel(Data<CheckpointData>::Instance().checkpoint_int);
}

void OverView::FuHuo() {
  TuoZhan& ads = TuoZhan::Instance();
  if (!ads.rewardBasedVideo_bool) {
    TipsView::ShowText(kNoVideoTip);
    return;
  }
  // The reward comes frames later; by then the level may have been left and the page gone.
  std::weak_ptr<BaseActivity> page = weak_from_this();
  ads.ShowRewardVideo([page] {
    if (auto view = std::static_pointer_cast<OverView>(page.lock())) view->FuHuo1();
  });
}

void OverView::FuHuo1() {
  Publish("Resurrection");
  Hide();
  ShowPage<kaiShiYouXiView>(UIType::BaseRoot);
}

void OverView::ChongZhi() {
  LevelRoute::Play(Data<CheckpointData>::Instance().checkpoint_int);
  TuoZhan::Instance().JiLi();
}

void OverView::CaiDan() {
  LevelRoute::ToMenu();
  TuoZhan::Instance().JiLi();
}
