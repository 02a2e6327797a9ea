#pragma once

#include "framework/BaseListen.h"

class SignInView;

/// The sign-in page's events: the network time becoming known while the page is open.
class SignInListen : public BaseListen {
 public:
  SignInView* View = nullptr;

  void GetView() override;
  void AddListen() override;
};
