#include "gameplay/pages/SuspendView.h"

#include "data/CheckpointData.h"
#include "data/SetUpData.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/LevelRoute.h"
#include "gameplay/pages/SuspendEntity.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AudioClass.h"

namespace {

constexpr std::size_t kMusicIcons = 0;
constexpr std::size_t kEffectIcons = 2;

}  // namespace

void SuspendView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<SuspendEntity>());
  if (!Entity) return;
  if (Entity->guanBi) Entity->guanBi->onClick.AddListener([this] { GuanBi(); });
  const Action actions[] = {[this] { YingYue(); }, [this] { YingXiao(); }, [this] { CongXin(); },
                            [this] { FanHui(); }};
  for (std::size_t i = 0; i < Entity->buttons.size() && i < std::size(actions); ++i)
    if (Entity->buttons[i]) Entity->buttons[i]->onClick.AddListener(actions[i]);
}

void SuspendView::OnEnabled() {
  GameTimeView::kaiShiYouXi = false;
  RefreshWithData();
}

void SuspendView::RefreshWithData() {
  const SetUpData& settings = Data<SetUpData>::Instance();
  ShowChannelIcons(kMusicIcons, settings.YingYue);
  ShowChannelIcons(kEffectIcons, settings.YingXiao);
}

void SuspendView::GuanBi() {
  Hide();
  GameTimeView::kaiShiYouXi = true;
}

void SuspendView::YingYue() {
  const bool muted = ToggleChannel(true);
  ShowChannelIcons(kMusicIcons, muted);
  Data<SetUpData>::Instance().YingYue = muted;
}

void SuspendView::YingXiao() {
  const bool muted = ToggleChannel(false);
  ShowChannelIcons(kEffectIcons, muted);
  Data<SetUpData>::Instance().YingXiao = muted;
}

void SuspendView::CongXin() {
  LevelRoute::Play(Data<CheckpointData>::Instance().checkpoint_int);
}

void SuspendView::FanHui() {
  LevelRoute::ToMenu();
}

bool SuspendView::ToggleChannel(bool music) {
  SDK::AudioClass& audio = SDK::AudioClass::Instance();
  audio.PlayStop(music, !audio.State(music));
  // Stored as the channel reports it, so the setting never drifts from what is heard.
  return audio.State(music);
}

void SuspendView::ShowChannelIcons(std::size_t on, bool muted) {
  if (!Entity || Entity->gameObjects.size() < on + 2) return;
  if (engine::GameObject* sounding = Entity->gameObjects[on].Get()) sounding->SetActive(!muted);
  if (engine::GameObject* silent = Entity->gameObjects[on + 1].Get()) silent->SetActive(muted);
}
