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
  engine::Transform& coin = Entity->GetTransform();
  coin.SetLocalRotation(coin.LocalRotation() * engine::QuatFromEuler(Entity->rot));
}
