#include "gameplay/pages/GameUIListen.h"

#include "gameplay/pages/GameUIView.h"

void GameUIListen::GetView() {
  View = static_cast<GameUIView*>(view);
}

void GameUIListen::AddListen() {
  AddReceiptInfoList("TotalCoins", MyAction<>([this] { View->TotalCoinsUpdate(); }));
}
