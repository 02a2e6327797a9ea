/*
 * Enters three framework components in the component registry, each under its class name without
 * the namespace, and gathers the resets of BaseActivity and those same three classes into one call
 * for test fixtures.
 */
#include "framework/FrameworkTypes.h"

#include "framework/Administration_Update.h"
#include "framework/Association.h"
#include "framework/BaseActivity.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterFrameworkTypes() {
  engine::ComponentRegistry::Register<PublishSubscribeSystem>("PublishSubscribeSystem");
  engine::ComponentRegistry::Register<SDK::Administration_Update>("Administration_Update");
  engine::ComponentRegistry::Register<Association>("Association");
}

void ResetFrameworkStateForTests() {
  BaseActivity::ResetForTests();
  PublishSubscribeSystem::ResetForTests();
  SDK::Administration_Update::ResetForTests();
  Association::ResetForTests();
}
