/*
 * Connects the settings page's buttons to SoundSwitches, which is handed the marks for showing and
 * for toggling; the view keeps no sound state of its own. OnCreated has to find the entity first,
 * since the marks and toggles do nothing without it.
 */
#include "menus/SettingsView.h"

#include "menus/SettingsEntity.h"
#include "pagekit/PageButtons.h"
#include "pagekit/SoundSwitches.h"
#include "platform/scene/GameObject.h"

void SettingsView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<SettingsEntity>());
  if (!Entity) return;
  BindButton(Entity->guanBi, [this] { GuanBi(); });
  BindButtons(Entity->buttons, {[this] { YingYue(); }, [this] { YingXiao(); }});
}

void SettingsView::OnStarted() {
  RefreshWithData();
}

void SettingsView::RefreshWithData() {
  if (Entity) SoundSwitches::Show(Entity->gameObjects);
}

void SettingsView::YingYue() {
  if (Entity) SoundSwitches::Toggle(true, Entity->gameObjects);
}

void SettingsView::YingXiao() {
  if (Entity) SoundSwitches::Toggle(false, Entity->gameObjects);
}

void SettingsView::GuanBi() {
  Hide(G.Get(), 1.0f);
}

bool SettingsView::Back() {
  GuanBi();
  return true;
}
