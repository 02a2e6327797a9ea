#include "gameplay/clock/kaiShiYouXiView.h"

#include "gameplay/clock/GameTimeView.h"
#include "gameplay/clock/kaiShiYouXiEntity.h"

void kaiShiYouXiView::KaiSi() {
  GameTimeView::kaiShiYouXi = true;
  Hide();
  Publish("GravityInduction");
}

void kaiShiYouXiView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<kaiShiYouXiEntity>());
  if (Entity && Entity->button) Entity->button->onClick.AddListener([this] { KaiSi(); });
}
