/*
 * Holds play by clearing the shared flag GameTimeView::kaiShiYouXi when the page opens; GuanBi,
 * reached by the close button or Back, sets it again. The sound handlers leave both the setting
 * and the icons to SoundSwitches, while restart and menu go through LevelRoute and do not touch
 * the flag here.
 */
#include "gameplay/pages/SuspendView.h"

#include "data/CheckpointData.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/LevelRoute.h"
#include "gameplay/pages/SuspendEntity.h"
#include "pagekit/PageButtons.h"
#include "pagekit/SoundSwitches.h"
#include "platform/scene/GameObject.h"

void SuspendView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<SuspendEntity>());
  if (!Entity) return;
  BindButton(Entity->guanBi, [this] { GuanBi(); });
  BindButtons(Entity->buttons, {[this] { YingYue(); }, [this] { YingXiao(); },
                                [this] { CongXin(); }, [this] { FanHui(); }});
}

void SuspendView::OnEnabled() {
  GameTimeView::kaiShiYouXi = false;
  RefreshWithData();
}

void SuspendView::RefreshWithData() {
  if (Entity) SoundSwitches::Show(Entity->gameObjects);
}

void SuspendView::GuanBi() {
  Hide();
  GameTimeView::kaiShiYouXi = true;
}

void SuspendView::YingYue() {
  // The first argument picks the channel: true for music, false for sound effects.
  if (Entity) SoundSwitches::Toggle(true, Entity->gameObjects);
}

void SuspendView::YingXiao() {
  if (Entity) SoundSwitches::Toggle(false, Entity->gameObjects);
}

void SuspendView::CongXin() {
  LevelRoute::Play(Data<CheckpointData>::Instance().checkpoint_int);
}

void SuspendView::FanHui() {
  LevelRoute::ToMenu();
}

bool SuspendView::Back() {
  GuanBi();
  return true;
}
