#include "gameplay/ball/YiDongListen.h"

#include "gameplay/ball/YiDongView.h"

void YiDongListen::GetView() {
  View = static_cast<YiDongView*>(view);
}

void YiDongListen::AddListen() {
  AddReceiptInfoList("Resurrection", MyAction<>([this] { View->Resurrection(); }));
  AddReceiptInfoList("GravityInduction", MyAction<>([this] { View->GravityInduction(); }));
}
