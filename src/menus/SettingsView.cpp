#include "menus/SettingsView.h"

#include "data/SetUpData.h"
#include "menus/SettingsEntity.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AudioClass.h"

namespace {

constexpr std::size_t kMusicMarks = 0;
constexpr std::size_t kSoundMarks = 2;

}  // namespace

void SettingsView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<SettingsEntity>());
  if (!Entity) return;
  if (Entity->guanBi) Entity->guanBi->onClick.AddListener([this] { GuanBi(); });
  const Action actions[] = {[this] { YingYue(); }, [this] { YingXiao(); }};
  for (std::size_t i = 0; i < Entity->buttons.size() && i < std::size(actions); ++i)
    if (Entity->buttons[i]) Entity->buttons[i]->onClick.AddListener(actions[i]);
}

void SettingsView::OnStarted() {
  RefreshWithData();
}

void SettingsView::RefreshWithData() {
  const SetUpData& settings = SetUpData::Instance();
  ShowMarks(kMusicMarks, settings.YingYue);
  ShowMarks(kSoundMarks, settings.YingXiao);
}

void SettingsView::YingYue() {
  const bool muted = Toggle(true);
  ShowMarks(kMusicMarks, muted);
  SetUpData::Instance().YingYue = muted;
}

void SettingsView::YingXiao() {
  const bool muted = Toggle(false);
  ShowMarks(kSoundMarks, muted);
  SetUpData::Instance().YingXiao = muted;
}

void SettingsView::GuanBi() {
  Hide(G.Get(), 1.0f);
}

void SettingsView::ShowMarks(std::size_t first, bool muted) {
  if (!Entity || Entity->gameObjects.size() < first + 2) return;
  if (engine::GameObject* on = Entity->gameObjects[first].Get()) on->SetActive(!muted);
  if (engine::GameObject* off = Entity->gameObjects[first + 1].Get()) off->SetActive(muted);
}

bool SettingsView::Toggle(bool music) {
  SDK::AudioClass& audio = SDK::AudioClass::Instance();
  audio.PlayStop(music, !audio.State(music));
  return audio.State(music);
}
