#pragma once

#include "framework/BaseListen.h"

class GameUIView;

/// The HUD's events: "TotalCoins", one per coin taken.
class GameUIListen : public BaseListen {
 public:
  GameUIView* View = nullptr;

  void GetView() override;
  void AddListen() override;
};
