/*
 * Runs the start page: pressing its button sets the shared play flag, hides the page and publishes
 * the tilt calibration.
 */
#include "gameplay/clock/kaiShiYouXiView.h"

#include "data/CheckpointData.h"
#include "data/PlayerPrefsSaveKey.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/clock/kaiShiYouXiEntity.h"
#include "pagekit/LevelName.h"
#include "pagekit/PageButtons.h"

void kaiShiYouXiView::KaiSi() {
  GameTimeView::kaiShiYouXi = true;
  Hide();
  Publish(PlayerPrefsSaveKey::GravityInduction);
}

void kaiShiYouXiView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<kaiShiYouXiEntity>());
  if (Entity) BindButton(Entity->button, [this] { KaiSi(); });
}

void kaiShiYouXiView::OnEnabled() {
  // Read at each enabling rather than once at creation, so the name follows the current
  // `checkpoint_int`.
  if (Entity && Entity->levelName)
    Entity->levelName->SetText(LevelName(CheckpointData::Instance().checkpoint_int));
}
