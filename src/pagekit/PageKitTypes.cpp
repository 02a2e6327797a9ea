/*
 * Makes the tips page known by name: its entity with both fields to the component registry, its
 * view to the view registry.
 */
#include "pagekit/PageKitTypes.h"

#include "framework/ViewRegistry.h"
#include "pagekit/TipsEntity.h"
#include "pagekit/TipsView.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterPageKitTypes() {
  engine::ComponentRegistry::Register<TipsEntity>("TipsEntity")
      .Field("root", &TipsEntity::root)
      .Field("t", &TipsEntity::t);
  ViewRegistry::RegisterView<TipsView>("TipsView", "BaseActivityUI");
}
