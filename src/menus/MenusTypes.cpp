#include "menus/MenusTypes.h"

#include "framework/ViewRegistry.h"
#include "menus/MainUIEntity.h"
#include "menus/MainUIView.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterMenusTypes() {
  engine::ComponentRegistry::Register<MainUIEntity>("MainUIEntity")
      .Field("title", &MainUIEntity::title)
      .Field("buttons", &MainUIEntity::buttons);
  ViewRegistry::RegisterView<MainUIView>("MainUIView", "BaseActivityUI");
}
