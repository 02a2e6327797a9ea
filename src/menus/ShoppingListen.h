#pragma once

#include "framework/BaseListen.h"

class ShoppingView;

/// The shop's events: "ColorChanging" from the colour picker, "SkinChanging" from the owned-style
/// list and "MapChanging" from the texture list.
class ShoppingListen : public BaseListen {
 public:
  ShoppingView* View = nullptr;

  void GetView() override;
  void AddListen() override;
};
