/*
 * Describes the in-game pages' Entities to the component registry, and their Views and one Listen
 * to the view registry. The Entities hold the references that the Views read, so both sides are
 * registered in one call, Entities first.
 */
#include "gameplay/pages/GameplayPagesTypes.h"

#include "framework/ViewRegistry.h"
#include "gameplay/pages/CompleteEntity.h"
#include "gameplay/pages/CompleteView.h"
#include "gameplay/pages/GameUIEntity.h"
#include "gameplay/pages/GameUIListen.h"
#include "gameplay/pages/GameUIView.h"
#include "gameplay/pages/OverEntity.h"
#include "gameplay/pages/OverView.h"
#include "gameplay/pages/SuspendEntity.h"
#include "gameplay/pages/SuspendView.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterGameplayPagesTypes() {
  using engine::ComponentRegistry;
  // List order carries meaning: GameUIView shows sprites[0] for joystick and sprites[1] for tilt,
  // and switches gameObjects[0] as the stick.
  ComponentRegistry::Register<GameUIEntity>("GameUIEntity")
      .Field("image", &GameUIEntity::image)
      .Field("text", &GameUIEntity::text)
      .Field("button", &GameUIEntity::button)
      .Field("button1", &GameUIEntity::button1)
      .Field("sprites", &GameUIEntity::sprites)
      .Field("gameObjects", &GameUIEntity::gameObjects);
  ComponentRegistry::Register<SuspendEntity>("SuspendEntity")
      .Field("guanBi", &SuspendEntity::guanBi)
      .Field("buttons", &SuspendEntity::buttons)
      .Field("gameObjects", &SuspendEntity::gameObjects);
  // Position counts here too: CompleteView picks a sprite by star grade and fills texts by slot, 0
  // to 2.
  ComponentRegistry::Register<CompleteEntity>("CompleteEntity")
      .Field("buttons", &CompleteEntity::buttons)
      .Field("image", &CompleteEntity::image)
      .Field("sprites", &CompleteEntity::sprites)
      .Field("texts", &CompleteEntity::texts);
  ComponentRegistry::Register<OverEntity>("OverEntity").Field("buttons", &OverEntity::buttons);
  ViewRegistry::RegisterView<GameUIView>("GameUIView", "BaseActivityUI");
  // The Listen is registered without a base name; it carries the TotalCoins event to GameUIView.
  ViewRegistry::RegisterListen<GameUIListen>("GameUIListen");
  ViewRegistry::RegisterView<SuspendView>("SuspendView", "BaseActivityUI");
  ViewRegistry::RegisterView<CompleteView>("CompleteView", "BaseActivityUI");
  ViewRegistry::RegisterView<OverView>("OverView", "BaseActivityUI");
}
