/*
 * Links teleporter pads through a shared list that each View joins on creation. A ball entering an
 * armed pad makes it look up a partner, move the ball there and disarm that partner. The partner
 * arms itself again when the ball leaves it. Without a partner, entering has no effect.
 */
#include "gameplay/mechanisms/ChuanSongView.h"

#include <algorithm>
#include <string>

#include "gameplay/contact/CollisionListener.h"
#include "gameplay/mechanisms/ChuanSongEntity.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "services/audio/AudioClass.h"

namespace {

constexpr std::int32_t kTeleportSound = 14;

// Matches "Sphere" anywhere in the name, so "Sphere (1)" counts too.
bool IsBall(const engine::Collider& other) {
  return other.GetGameObject().Name().find("Sphere") != std::string::npos;
}

}  // namespace

void ChuanSongView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<ChuanSongEntity>());
  // The list holds weak pointers, so being in it does not keep a View alive.
  ChuanShong.push_back(std::static_pointer_cast<ChuanSongView>(shared_from_this()));
}

void ChuanSongView::OnStarted() {
  CollisionListener& relay = CollisionListener::Of(*this);
  relay.actionTriggerEnter = [this](engine::Collider& other) { Entering(other); };
  relay.actionTriggerExit = [this](engine::Collider& other) { Leaving(other); };
}

void ChuanSongView::ResetForTests() {
  ChuanShong.clear();
}

std::shared_ptr<ChuanSongView> ChuanSongView::Partner() {
  std::erase_if(ChuanShong, [](const std::weak_ptr<ChuanSongView>& entry) {
    auto view = entry.lock();
    return !view || !view->G || view->G->IsDestroyed();
  });
  // The first match in creation order wins: with pads A, B and C all numbered 3, A leads to B,
  // while B and C both lead to A.
  for (const auto& entry : ChuanShong) {
    auto view = entry.lock();
    if (view.get() != this && view->Entity->id == Entity->id) return view;
  }
  return nullptr;
}

void ChuanSongView::Entering(engine::Collider& other) {
  if (!IsBall(other) || !b) return;
  if (auto partner = Partner()) {
    other.GetTransform().SetPosition(partner->transform().Position());
    partner->b = false;
    SDK::AudioClass::Instance().Play_SoundEffects(kTeleportSound);
  }
}

void ChuanSongView::Leaving(engine::Collider& other) {
  // The pad the ball was sent from is still armed, so leaving it changes nothing.
  if (IsBall(other) && !b) b = true;
}
