#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Holds a loop to at most a given number of passes a second by sleeping out what is left of each
/// pass's slot, so a windowed game without vsync does not spin a core. A pass that overruns its
/// slot starts the next slot from now: the loop never races to catch up.
class FramePacer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  /// 0 passes a second: no pacing.
  explicit FramePacer(int framesPerSecond, std::function<TimePoint()> now = DefaultNow,
                      std::function<void(TimePoint)> sleepUntil = DefaultSleepUntil);

  /// Ends the current pass: returns when its slot is over.
  void Wait();

  int FramesPerSecond() const { return framesPerSecond_; }

 private:
  static TimePoint DefaultNow();
  static void DefaultSleepUntil(TimePoint until);

  int framesPerSecond_;
  std::chrono::steady_clock::duration period_{};
  std::function<TimePoint()> now_;
  std::function<void(TimePoint)> sleepUntil_;
  TimePoint slotEnd_{};
};

}  // namespace engine
