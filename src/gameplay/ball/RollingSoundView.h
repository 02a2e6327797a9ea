#pragma once

#include <string>

#include "framework/BaseActivity.h"
#include "platform/scene/Handle.h"

class RollingSoundEntity;

/// The ball's rolling sound: as loud as the ball is fast while it touches the ground during play,
/// silent in the air, while paused and when sound effects are switched off. The volume follows
/// over a fraction of a second, per second of game time, so it does not click on and off.
/// The players have no pitch control, so the pitch does not follow the speed.
class RollingSoundView : public BaseActivity {
 public:
  engine::Handle<RollingSoundEntity> Entity;
  /// The frame loop's id: "RollingSound" + the instance id of the ball's object.
  std::string Key;

  /// One frame of `seconds`.
  void Follow(float seconds);
  /// The volume the sound is heading for now.
  float Target() const;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  float level_ = 0.0f;
};
