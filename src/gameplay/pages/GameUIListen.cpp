/*
 * Forwards each TotalCoins event to the HUD; View must be set by GetView before one arrives.
 */
#include "gameplay/pages/GameUIListen.h"

#include "data/PlayerPrefsSaveKey.h"
#include "gameplay/pages/GameUIView.h"

void GameUIListen::GetView() {
  View = static_cast<GameUIView*>(view);
}

void GameUIListen::AddListen() {
  AddReceiptInfoList(PlayerPrefsSaveKey::TotalCoins,
                     MyAction<>([this] { View->TotalCoinsUpdate(); }));
}
