#pragma once

#include "framework/BaseActivity.h"
#include "platform/scene/Handle.h"

class CollisionListener;
class YiDongEntity;

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

/// The ball's contacts, told apart by a word in the other object's name: speed pads
/// ("JinTai_JIaSu") push it, jump pads ("JinTai_TiaoYue") throw it up, platform blocks ("Cube")
/// carry it, coins ("Coin") are taken and death zones ("SiWan") end the attempt. The first word
/// that matches decides.
class LeadView : public BaseActivity {
 public:
  /// The ball's entity, shared with YiDongView; only its `ballBody` is used here.
  engine::Handle<YiDongEntity> Entity;

  /// Every physics step of a collision: pads and blocks.
  void Touching(const engine::Collision& collision);
  /// The ball enters a trigger: coins and death zones.
  void Entering(engine::Collider& other);

  /// Game-clock seconds of the ball's last touch of anything solid: a touch after a longer gap
  /// than a moment is a landing (with its sound), and the rolling sound is heard only while the
  /// touches go on.
  double lastTouch = 0.0;
  /// The game clock now.
  static double Now();

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// Game-clock seconds of the last touch of a speed pad.
  double lastPad_ = -1.0e9;
};
