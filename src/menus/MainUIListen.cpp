/*
 * Forwards the Money event to the main menu's MoneyUpdate; View is read when the event arrives, so
 * GetView must have run by then.
 */
#include "menus/MainUIListen.h"

#include "data/PlayerPrefsSaveKey.h"
#include "menus/MainUIView.h"

void MainUIListen::GetView() {
  View = static_cast<MainUIView*>(view);
}

void MainUIListen::AddListen() {
  AddReceiptInfoList(PlayerPrefsSaveKey::Money, MyAction<>([this] { View->MoneyUpdate(); }));
}
