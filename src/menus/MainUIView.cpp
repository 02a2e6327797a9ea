#include "menus/MainUIView.h"

#include "menus/MainUIEntity.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

void MainUIView::OnCreated() {
  Entity = G->GetComponent<MainUIEntity>();
  if (!Entity) return;
  for (auto& button : Entity->buttons)
    if (button)
      button->onClick.AddListener([] { engine::Log::Info("MainUIView: button pressed"); });
}
