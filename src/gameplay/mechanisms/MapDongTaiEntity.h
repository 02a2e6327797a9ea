#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

/// 地图动态: settings of a moving or turning platform, made in its template.
class MapDongTaiEntity : public engine::Behaviour {
 public:
  /// 位置: movement amplitude per world axis; only the first non-zero of z, x, y is used.
  glm::vec3 weiZhiZong{0.0f};
  /// 旋转: rotation axis selector; only which of z, x, y is first non-zero matters.
  glm::vec3 xuanZuangZong{0.0f};
  /// 运动速度倍数 k: radians per second of the swing and degrees per second of the turn.
  float YunDongSuDuBeiSu = 1.0f;
};
