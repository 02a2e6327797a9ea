#pragma once

#include <cstdint>
#include <vector>

#include "framework/BaseActivity.h"
#include "gameplay/ball/TimePerson.h"

class YiDongEntity;

/// 移动: the ball controller. While play runs it pushes the ball once per frame from the joystick
/// or the phone's tilt and records where the ball was every two seconds of play time; while play
/// stands still it holds the ball frozen. A revive puts the ball back at an older entry and winds
/// the clock back with it.
class YiDongView : public BaseActivity {
 public:
  /// 复活时间: the next play time, in whole seconds, at which an entry is recorded. It only rises,
  /// so after a revive nothing is recorded until the clock passes the old threshold again.
  std::int32_t time_Fuhuo = 0;
  /// The position history, oldest first.
  std::vector<TimePerson> timePerson;
  engine::Handle<YiDongEntity> Entity;

  /// The per-frame step, run in the late phase under the id "Qiu".
  void _YiDong();
  /// Takes the current accelerometer x and y as the tilt neutral.
  void GravityInduction();
  /// 复活: back to the third newest entry (the oldest while there are fewer than three), with the
  /// clock wound back to its time; play stays stopped until the start page.
  void Resurrection();

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// Appends the ball's current position at the current play time.
  void Record();
  /// This frame's push before `beishu`, from the joystick or the tilt.
  glm::vec3 Push() const;
};
