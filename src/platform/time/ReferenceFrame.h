#pragma once

#include "platform/time/Clock.h"

namespace engine {

/// The frame that game code written per frame was tuned at: headless runs step it, and a change
/// made "each frame" means that much per kReferenceFrameTime of game time.
inline constexpr float kReferenceFrameTime = 1.0f / 60.0f;

/// This frame's game time in reference frames: the factor by which a per-frame push or turn is
/// scaled so that it acts the same per second at any frame rate. Exactly 1 for a 1/60 s frame,
/// so runs at the reference rate are what they were before the scaling.
inline float ReferenceFrames(const Clock& clock) {
  return clock.DeltaTime() / kReferenceFrameTime;
}

}  // namespace engine
