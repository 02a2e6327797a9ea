/*
 * Wires the failure page's three buttons and ties sound and failure reporting to its opening and
 * closing. The revive takes two steps: FuHuo hands FuHuo1 to the reward prompt as a callback, and
 * FuHuo1 announces the revive, closes this page and opens the start page. Restart and menu go
 * through LevelRoute and then call JiLi.
 */
#include "gameplay/pages/OverView.h"

#include "data/CheckpointData.h"
#include "data/PlayerPrefsSaveKey.h"
#include "gameplay/clock/kaiShiYouXiView.h"
#include "gameplay/pages/LevelRoute.h"
#include "gameplay/pages/OverEntity.h"
#include "pagekit/PageButtons.h"
#include "pagekit/RewardOrTip.h"
#include "platform/scene/GameObject.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/audio/AudioClass.h"

namespace {

/// Audio id of the failure music.
constexpr std::int32_t kFailureMusic = 2;
constexpr std::int32_t kLoseSound = 17;

}  // namespace

void OverView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<OverEntity>());
  if (!Entity) return;
  BindButtons(Entity->buttons, {[this] { CaiDan(); }, [this] { ChongZhi(); }, [this] { FuHuo(); }});
}

void OverView::OnEnabled() {
  open_ = true;
  SDK::AudioClass::Instance().ChoosingSongs(kFailureMusic);
  SDK::AudioClass::Instance().Play_SoundEffects(kLoseSound);
}

void OverView::OnDisabled() {
  // open_ pairs each report with one opening, so a second disable neither changes the music nor
  // counts another failure.
  if (!open_) return;
  open_ = false;
  SDK::AudioClass::Instance().SuiJi_BeiJing();
  SDK::AnalyticsReporter::Instance().FailLevel(Data<CheckpointData>::Instance().checkpoint_int);
}

void OverView::FuHuo() {
  ShowRewardOrTip(*this, [this] { FuHuo1(); });
}

void OverView::FuHuo1() {
  Publish(PlayerPrefsSaveKey::Resurrection);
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

bool OverView::Back() {
  CaiDan();
  return true;
}
