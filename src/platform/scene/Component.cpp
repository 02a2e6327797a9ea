/*
 * Implements what components ask of their surroundings: the transform through the owning object,
 * the type name through the registry, and routines through the scene. It also turns changes of the
 * enabled flag into callbacks. All but the type name need an owning object, so they cannot be used
 * in a component's constructor.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Component::Component() : instanceId_(NextInstanceId()) {}

Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}

std::string_view Component::TypeName() const {
  return ComponentRegistry::NameOf(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag changes and no callback runs here.
  if (!awoken_ || !GetGameObject().ActiveInHierarchy()) return;
  if (enabled)
    OnEnable();
  else
    OnDisable();
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && GetGameObject().ActiveInHierarchy() && !GetGameObject().IsDestroyed();
}

bool Behaviour::StartRoutine(const Routine& routine) {
  // Only the object's activity counts; a disabled behaviour on an active object can still start a
  // routine.
  if (!GetGameObject().ActiveInHierarchy()) {
    Log::Error("routine refused: " + GetGameObject().Name() + " is inactive");
    return false;
  }
  GetGameObject().GetScene().Routines().Start(routine, *this);
  return true;
}

void Behaviour::StopRoutine(const Routine& routine) {
  GetGameObject().GetScene().Routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
  GetGameObject().GetScene().Routines().StopAllOf(*this);
}

}  // namespace engine
