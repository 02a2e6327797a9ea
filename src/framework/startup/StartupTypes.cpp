/*
 * Enters GameController in the component registry under its class name.
 */
#include "framework/startup/StartupTypes.h"

#include "framework/startup/GameController.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterStartupTypes() {
  engine::ComponentRegistry::Register<GameController>("GameController");
}
