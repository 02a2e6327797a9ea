/*
 * Passes an object's contact notifications to whichever handlers are set at that moment. A View
 * obtains the relay through Of, which finds or adds the component and ties the emptying of its
 * slots to the View's end. Each notification then goes through Raise, which ignores an empty slot.
 */
#include "gameplay/contact/CollisionListener.h"

#include "framework/BaseActivity.h"
#include "platform/scene/GameObject.h"

namespace {

// A handler may assign its own slot (a View replacing its handler); calling a copy keeps the
// running callable alive until it returns.
template <class Action, class Argument>
void Raise(const Action& slot, Argument& argument) {
  // Calling an empty std::function would throw, so an unset slot ends here.
  if (!slot) return;
  Action running = slot;
  running(argument);
}

}  // namespace

// Views on one object get the same relay, so they share its six slots.
CollisionListener& CollisionListener::Get(engine::GameObject& go) {
  if (CollisionListener* own = go.GetComponent<CollisionListener>()) return *own;
  return go.AddComponent<CollisionListener>();
}

CollisionListener& CollisionListener::Of(BaseActivity& view) {
  CollisionListener& relay = Get(*view.G);
  // The handle is captured instead of a reference because the component may be gone before the
  // View ends. Clear empties all the slots, including those another View on the object has set.
  view.AtEnd([relay = engine::HandleOf(relay)] {
    if (CollisionListener* live = relay.Get()) live->Clear();
  });
  return relay;
}

void CollisionListener::Clear() {
  actionCollisionEnter = nullptr;
  actionCollisionStay = nullptr;
  actionCollisionExit = nullptr;
  actionTriggerEnter = nullptr;
  actionTriggerStay = nullptr;
  actionTriggerExit = nullptr;
}

void CollisionListener::OnCollisionEnter(const engine::Collision& collision) {
  Raise(actionCollisionEnter, collision);
}

void CollisionListener::OnCollisionStay(const engine::Collision& collision) {
  Raise(actionCollisionStay, collision);
}

void CollisionListener::OnCollisionExit(const engine::Collision& collision) {
  Raise(actionCollisionExit, collision);
}

void CollisionListener::OnTriggerEnter(engine::Collider& other) {
  Raise(actionTriggerEnter, other);
}

void CollisionListener::OnTriggerStay(engine::Collider& other) {
  Raise(actionTriggerStay, other);
}

void CollisionListener::OnTriggerExit(engine::Collider& other) {
  Raise(actionTriggerExit, other);
}
