/*
 * Redraws the open sign-in page once the network time is valid, so that signing in becomes
 * possible.
 */
#include "menus/SignInListen.h"

#include "menus/SignInView.h"
#include "services/time/GameTimer.h"

void SignInListen::GetView() {
  View = static_cast<SignInView*>(view);
}

void SignInListen::AddListen() {
  AddReceiptInfoList(GameTimer::kTimeStampValid, MyAction<>([this] { View->Initial(); }));
}
