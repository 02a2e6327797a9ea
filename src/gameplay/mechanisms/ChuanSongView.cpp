#include "gameplay/mechanisms/ChuanSongView.h"

#include <algorithm>
#include <string>

#include "gameplay/contact/CollisionListener.h"
#include "gameplay/mechanisms/ChuanSongEntity.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

bool IsBall(const engine::Collider& other) {
  return other.GetGameObject().Name().find("Sphere") != std::string::npos;
}

}  // namespace

void ChuanSongView::OnCreated() {
  Entity = G->GetComponent<ChuanSongEntity>();
  ChuanShong.push_back(std::static_pointer_cast<ChuanSongView>(shared_from_this()));
}

void ChuanSongView::OnStarted() {
  CollisionListener& relay = CollisionListener::Get(*G);
  relay.actionTriggerEnter = [this](engine::Collider& other) { Entering(other); };
  relay.actionTriggerExit = [this](engine::Collider& other) { Leaving(other); };
  relay_ = engine::HandleOf(relay);
}

void ChuanSongView::OnDestroyed() {
  if (CollisionListener* relay = relay_.Get()) relay->Clear();
  std::erase_if(ChuanShong, [this](const std::weak_ptr<ChuanSongView>& entry) {
    auto view = entry.lock();
    return !view || view.get() == this;
  });
}

void ChuanSongView::ResetForTests() {
  ChuanShong.clear();
}

bool ChuanSongView::Exists() const {
  const engine::GameObject* pad = G.Get();
  return pad && !pad->IsDestroyed() && Entity;
}

std::shared_ptr<ChuanSongView> ChuanSongView::Partner() {
  std::erase_if(ChuanShong, [](const std::weak_ptr<ChuanSongView>& entry) {
    auto view = entry.lock();
    return !view || !view->Exists();
  });
  for (const auto& entry : ChuanShong) {
    auto view = entry.lock();
    if (view.get() != this && view->Entity->id == Entity->id) return view;
  }
  return nullptr;
}

void ChuanSongView::Entering(engine::Collider& other) {
  if (!IsBall(other) || !b || !Entity) return;
  if (auto partner = Partner()) {
    other.GetTransform().SetPosition(partner->transform().Position());
    partner->b = false;
  }
}

void ChuanSongView::Leaving(engine::Collider& other) {
  if (IsBall(other) && !b) b = true;
}
