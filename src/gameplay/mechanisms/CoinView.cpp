#include "gameplay/mechanisms/CoinView.h"

#include "gameplay/mechanisms/CoinEntity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void CoinView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<CoinEntity>());
  Key = "Coin" + std::to_string(G->InstanceId());
}

void CoinView::OnStarted() {
  Add_Late(Key, [this] { Spin(); });
}

void CoinView::Spin() {
  CoinEntity* entity = Entity.Get();
  if (!entity) {
    // A coin copied as a member of a group goes with its head without a hook of its own; its step
    // would otherwise stay on the late list for the rest of the run. The stop waits for the
    // one-shot actions after the loops, so that the next coin does not skip this frame.
    Add_Late([this] { Stop_Late(Key); });
    return;
  }
  engine::Transform& coin = entity->GetTransform();
  coin.SetLocalRotation(coin.LocalRotation() * engine::QuatFromEuler(entity->rot));
}
