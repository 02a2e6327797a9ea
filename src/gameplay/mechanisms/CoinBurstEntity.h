#pragma once

#include "platform/scene/Component.h"

/// Settings of the short burst of sparks where a coin was taken (Prefabs/Pieces/CoinBurst): its
/// children are the sparks, placed round the middle in the directions they fly.
class CoinBurstEntity : public engine::Behaviour {
 public:
  /// How long the burst lasts, in seconds of game time.
  float duration = 0.45f;
  /// How far the sparks fly out, as a multiple of their starting distance from the middle.
  float reach = 5.0f;
};
