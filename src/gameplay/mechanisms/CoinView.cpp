#include "gameplay/mechanisms/CoinView.h"

#include "gameplay/mechanisms/CoinEntity.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/ReferenceFrame.h"

void CoinView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<CoinEntity>());
  Key = "Coin" + std::to_string(G->InstanceId());
}

void CoinView::OnStarted() {
  Add_Late(Key, [this] { Spin(); });
}

void CoinView::Spin() {
  // `rot` is a turn per 1/60 s frame; scaled by the frame time so that coins spin at the same
  // speed on any display.
  const float frames = engine::ReferenceFrames(engine::Runtime::Get().GetClock());
  engine::Transform& coin = Entity->GetTransform();
  coin.SetLocalRotation(coin.LocalRotation() * engine::QuatFromEuler(Entity->rot * frames));
}
