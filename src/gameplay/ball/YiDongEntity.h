#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Input;
class Rigidbody;
}  // namespace engine

/// 移动: on the ball. Its editor value `beishu` and the ball controller's working values, shared
/// by YiDongView and LeadView.
class YiDongEntity : public engine::Behaviour {
 public:
  /// The device that holds the gyroscope, when it has one; switched on, never read. The input
  /// service lives as long as the runtime, longer than any scene object.
  engine::Input* m_Gyro = nullptr;
  /// The device reports a gyroscope.
  bool gyroBool = false;
  /// 位移向量: this frame's push before `beishu`; y is always 0.
  glm::vec3 WeiYiXiangLiang{0.0f};
  /// 倍数: force multiplier.
  float beishu = 10.0f;
  /// Tilt neutral: accelerometer x at the last calibration.
  float horizontal = 0.0f;
  /// Tilt neutral: accelerometer y at the last calibration.
  float vertical = 0.0f;
  /// This frame's x input (joystick x or accelerometer x).
  float horizontal1 = 0.0f;
  /// This frame's y input (joystick y or accelerometer y).
  float vertical1 = 0.0f;
  engine::Handle<engine::Rigidbody> ballBody;
};
