#include "platform/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float frameSeconds) {
  ++frameCount_;
  unscaledDeltaTime_ = std::min(std::max(frameSeconds, 0.0f), kMaxDeltaTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  realTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
}

bool Clock::TakeFixedStep() {
  // A small tolerance keeps 50 steps in one second of 1/60 s frames despite float rounding.
  if (fixedTime_ + kFixedDeltaTime > time_ + 1e-6) return false;
  fixedTime_ += kFixedDeltaTime;
  return true;
}

}  // namespace engine
