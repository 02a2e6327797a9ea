#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class AudioSource;
}  // namespace engine

/// On the ball: the loop it makes while rolling (Audio/Roll on its own player).
class RollingSoundEntity : public engine::Behaviour {
 public:
  /// The ball's own player, looping the rolling sound.
  engine::Handle<engine::AudioSource> source;
  /// The speed, in metres a second, at which the rolling sound is at its loudest.
  float topSpeed = 12.0f;
  /// The loudest the rolling sound gets, before the effect channel's mute.
  float volume = 0.7f;
};
