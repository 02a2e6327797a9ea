#pragma once

#include "framework/BaseListen.h"

class MainUIView;

/// The main menu's events: "Money", after coins were paid out elsewhere.
class MainUIListen : public BaseListen {
 public:
  MainUIView* View = nullptr;

  void GetView() override;
  void AddListen() override;
};
