/*
 * Makes the clock's and the start page's components and Views known to the registries by name,
 * with the component handles that can be set by field name.
 */
#include "gameplay/clock/ClockTypes.h"

#include "framework/ViewRegistry.h"
#include "gameplay/clock/GameTimeEntity.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/clock/kaiShiYouXiEntity.h"
#include "gameplay/clock/kaiShiYouXiView.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterGameplayClockTypes() {
  engine::ComponentRegistry::Register<GameTimeEntity>("GameTimeEntity")
      .Field("text", &GameTimeEntity::text);
  engine::ComponentRegistry::Register<kaiShiYouXiEntity>("kaiShiYouXiEntity")
      .Field("button", &kaiShiYouXiEntity::button)
      .Field("levelName", &kaiShiYouXiEntity::levelName);
  // The second name matches the base class that both Views derive from.
  ViewRegistry::RegisterView<GameTimeView>("GameTimeView", "BaseActivityUI");
  ViewRegistry::RegisterView<kaiShiYouXiView>("kaiShiYouXiView", "BaseActivityUI");
}
