#include "gameplay/mechanisms/TriggerView.h"

#include "gameplay/contact/CollisionListener.h"
#include "gameplay/mechanisms/TriggerEntity.h"
#include "platform/scene/GameObject.h"

void TriggerView::OnCreated() {
  Entity = G->GetComponent<TriggerEntity>();
  CollisionListener& relay = CollisionListener::Get(*G);
  relay.actionTriggerEnter = [this](engine::Collider& other) { Entering(other); };
  relay_ = engine::HandleOf(relay);
}

void TriggerView::OnDestroyed() {
  if (CollisionListener* relay = relay_.Get()) relay->Clear();
}

void TriggerView::Entering(engine::Collider& /*other*/) {
  // Areas have no effect of their own yet; holding the slot keeps them from passing entries on.
}
