#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

/// The menu's display scene (UI 场景): the turning ball and the drifting scenery behind the menu.
class UIChangJngEntity : public engine::Behaviour {
 public:
  /// 动态景 (moving scenery): 0 the template piece, which has a child "Cube"; 1 the start point;
  /// 2 the end point.
  std::vector<engine::Handle<engine::Transform>> DongTaiJing;
  /// 运动速度倍速: the display ball's turning speed in degrees per second.
  float YunDongSuDuBeiSu = 30.0f;
  /// 球: the display ball.
  engine::Handle<engine::Transform> Qiu_transform;
};
