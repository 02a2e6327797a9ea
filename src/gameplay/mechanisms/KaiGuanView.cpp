#include "gameplay/mechanisms/KaiGuanView.h"

#include <string>
#include <vector>

#include "gameplay/contact/CollisionListener.h"
#include "gameplay/mechanisms/KaiGuanEntity.h"
#include "level/KaiGuanKongZhiID.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/audio/AudioClass.h"

namespace {

constexpr std::int32_t kSwitchSound = 15;

/// Every switch group numbered `id` at or below `object`, hidden ones included: a group may sit
/// inside another group that is switched off.
void CollectGroups(engine::GameObject& object, std::int32_t id,
                   std::vector<engine::Handle<KaiGuanKongZhiID>>& groups) {
  for (KaiGuanKongZhiID* group : object.GetComponents<KaiGuanKongZhiID>())
    if (group->kaiGuanID == id) groups.push_back(engine::HandleOf(group));
  for (int i = 0; i < object.ChildCount(); ++i) CollectGroups(object.Child(i), id, groups);
}

}  // namespace

void KaiGuanView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<KaiGuanEntity>());
}

void KaiGuanView::OnStarted() {
  CollisionListener& relay = CollisionListener::Of(*this);
  relay.actionTriggerEnter = [this](engine::Collider& other) { Entering(other); };
  ShowLook();
}

void KaiGuanView::ShowLook() {
  if (!Entity) return;
  if (engine::GameObject* off = Entity->offLook.Get()) off->SetActive(!on_);
  if (engine::GameObject* on = Entity->onLook.Get()) on->SetActive(on_);
}

void KaiGuanView::Entering(engine::Collider& other) {
  if (!Entity || other.GetGameObject().Name().find("Sphere") == std::string::npos) return;
  // Gathered first and toggled after, so that no toggle changes the tree while it is walked. A
  // switch is rare enough for a walk of the scene to cost nothing that matters.
  std::vector<engine::Handle<KaiGuanKongZhiID>> groups;
  for (const auto& root : G->GetScene().Roots()) CollectGroups(*root, Entity->kaiGuanID, groups);
  for (const auto& group : groups)
    if (KaiGuanKongZhiID* live = group.Get()) live->ShiJian_class();
  on_ = !on_;
  ShowLook();
  SDK::AudioClass::Instance().Play_SoundEffects(kSwitchSound);
}
