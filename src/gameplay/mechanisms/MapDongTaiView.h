#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "framework/BaseActivity.h"

class MapDongTaiEntity;

/// A moving or turning platform. Every physics step sets its whole world pose from the game clock,
/// so platforms stand while play is paused, share one time base, and never drift.
class MapDongTaiView : public BaseActivity {
 public:
  /// 位置原: the world position at start, the centre of the swing.
  glm::vec3 weiZhiYuan{0.0f};
  /// The game clock value of the current step, in seconds.
  float timeSpend = 0.0f;
  engine::Handle<MapDongTaiEntity> Entity;

  /// Copies the game clock into `timeSpend`.
  void TimeSpend();
  /// Place the platform on its swing along one world axis at game time `t`.
  void X_yidong(float t);
  void Y_yidong(float t);
  void Z_yidong(float t);
  /// Set its world rotation about one world axis at game time `t`.
  void X_XuanZuan(float t);
  void Y_XuanZuan(float t);
  void Z_XuanZuan(float t);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// One physics step: the pose at the current game time.
  void Step();
  /// The swing's offset from the centre along one axis at `t`.
  float Swing(float amplitude, float t) const;
  /// The turn in degrees at `t`.
  float Turn(float t) const;
};
