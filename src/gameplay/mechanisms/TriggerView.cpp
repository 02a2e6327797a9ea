#include "gameplay/mechanisms/TriggerView.h"

#include "gameplay/contact/CollisionListener.h"
#include "gameplay/mechanisms/TriggerEntity.h"
#include "platform/scene/GameObject.h"

void TriggerView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<TriggerEntity>());
  CollisionListener& relay = CollisionListener::Of(*this);
  relay.actionTriggerEnter = [this](engine::Collider& other) { Entering(other); };
}

void TriggerView::Entering(engine::Collider& /*other*/) {
  // Areas have no effect of their own yet; holding the slot keeps them from passing entries on.
}
