/*
 * Runs routines on one shared scene behaviour and lists them, so that adding a listed routine
 * again restarts it and Stop can tell whether it was added.
 */
#include "framework/Association.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

Association& Association::Instance() {
  if (!_instance || _instance->GetGameObject().IsDestroyed()) {
    engine::GameObject& object = engine::Runtime::Get().GetScene().CreateObject("Association");
    _instance = engine::HandleOf(object.AddComponent<Association>());
  }
  return *_instance;
}

void Association::Add_Association(const engine::Routine& routine) {
  Stop(routine);
  // Listed before it starts, so code run by the start can already Stop it.
  enumerators.push_back(routine);
  StartRoutine(routine);
}

bool Association::Stop(const engine::Routine& routine) {
  auto it = std::find(enumerators.begin(), enumerators.end(), routine);
  if (it == enumerators.end()) return false;
  StopRoutine(routine);
  enumerators.erase(it);
  return true;
}

void Association::ResetForTests() {
  _instance.Reset();
}
