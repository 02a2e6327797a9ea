/*
 * Adds the relay to the component registry; its slots are set from code.
 */
#include "gameplay/contact/ContactTypes.h"

#include "gameplay/contact/CollisionListener.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterGameplayContactTypes() {
  engine::ComponentRegistry::Register<CollisionListener>("CollisionListener");
}
