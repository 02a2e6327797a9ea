#pragma once

#include <glm/vec3.hpp>

/// One entry of the ball's position history: where it was and the play time at that moment.
class TimePerson {
 public:
  TimePerson(const glm::vec3& zuoBiao, float time_FuhuoShiJian)
      : zuoBiao(zuoBiao), time_FuhuoShiJian(time_FuhuoShiJian) {}

  /// 坐标: the ball's world position.
  glm::vec3 zuoBiao;
  /// 复活时间: `timeSpend` when the entry was taken.
  float time_FuhuoShiJian;
};
