#pragma once

#include "framework/BaseListen.h"

class YiDongView;

/// The ball controller's events: "Resurrection" puts the ball back, "GravityInduction" takes the
/// tilt neutral.
class YiDongListen : public BaseListen {
 public:
  YiDongView* View = nullptr;

  void GetView() override;
  void AddListen() override;
};
