/*
 * Routes two published events to the ball controller; the handlers call through `View`, so GetView
 * must have filled it before either event arrives.
 */
#include "gameplay/ball/YiDongListen.h"

#include "data/PlayerPrefsSaveKey.h"
#include "gameplay/ball/YiDongView.h"

void YiDongListen::GetView() {
  View = static_cast<YiDongView*>(view);
}

void YiDongListen::AddListen() {
  AddReceiptInfoList(PlayerPrefsSaveKey::Resurrection,
                     MyAction<>([this] { View->Resurrection(); }));
  AddReceiptInfoList(PlayerPrefsSaveKey::GravityInduction,
                     MyAction<>([this] { View->GravityInduction(); }));
}
