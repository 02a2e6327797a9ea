#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "framework/startup/StartupTypes.h"
#include "framework/ui/PagesTypes.h"
#include "menus/MenusTypes.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"
#include "services/ads/AdsTypes.h"

void RegisterGameTypes() {
  engine::RegisterEngineComponents();
  engine::RegisterUiComponents();
  RegisterFrameworkTypes();
  RegisterPagesTypes();
  RegisterStartupTypes();
  RegisterAdsTypes();
  RegisterMenusTypes();
}
