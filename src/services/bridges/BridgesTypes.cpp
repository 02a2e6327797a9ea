/*
 * Adds ToastOverlay to the component registry by name, without any fields.
 */
#include "services/bridges/BridgesTypes.h"

#include "platform/scene/ComponentRegistry.h"
#include "services/bridges/ToastOverlay.h"

void RegisterBridgesTypes() {
  engine::ComponentRegistry::Register<ToastOverlay>("ToastOverlay");
}
