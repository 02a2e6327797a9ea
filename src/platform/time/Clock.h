#pragma once

#include <cstdint>

namespace engine {

/// Game time of the run. A frame's time is scaled by TimeScale and capped at kMaxDeltaTime; real
/// time is the unscaled sum of frame times, so a headless run with a fixed frame time is
/// repeatable to the bit.
class Clock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

  /// Seconds of game time since the start, as of the current frame.
  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  /// Seconds of unscaled time since the start.
  double RealTime() const { return realTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// Game time of the physics steps done so far.
  double FixedTime() const { return fixedTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  /// Frames begun so far; the first frame is 1.
  std::uint64_t FrameCount() const { return frameCount_; }

  /// Begins a frame that lasted `frameSeconds` of real time.
  void BeginFrame(float frameSeconds);
  /// Whether another physics step is due in this frame; counts it when it is.
  bool TakeFixedStep();

 private:
  double time_ = 0.0;
  double realTime_ = 0.0;
  double fixedTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
};

}  // namespace engine
