#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class TimeBase { Game, Real };

/// Identifies a countdown; 0 is "no timer".
using TimerId = std::uint64_t;

struct TimerOptions {
  TimeBase base = TimeBase::Game;
  /// Starts again after each completion until cancelled.
  bool loop = false;
  /// Called every tick with the seconds elapsed in the current round.
  std::function<void(float)> onUpdate;
};

/// Countdowns in game or real time, ticked once per frame on the main loop.
class Timers {
 public:
  TimerId Start(float seconds, std::function<void()> onComplete, TimerOptions options = {});
  /// Cancels a countdown; its completion never runs. Unknown or finished ids are ignored.
  void Cancel(TimerId id);
  void Pause(TimerId id);
  void Resume(TimerId id);
  bool IsRunning(TimerId id) const;
  /// Seconds left in the current round, or 0 for an unknown id.
  float Remaining(TimerId id) const;

  /// Advances every countdown; completions run in the order the timers were started.
  void Tick(float gameSeconds, float realSeconds);
  void Clear() { timers_.clear(); }

 private:
  struct Timer {
    TimerId id;
    float duration;
    float elapsed = 0.0f;
    bool paused = false;
    bool cancelled = false;
    std::function<void()> onComplete;
    TimerOptions options;
  };
  Timer* Find(TimerId id);
  const Timer* Find(TimerId id) const;

  std::vector<Timer> timers_;
  TimerId nextId_ = 1;
};

}  // namespace engine
