/*
 * Advances a list of countdowns by game or real seconds and runs their callbacks. Outside code
 * holds ids, and each call looks the entry up again. Cancelling only marks an entry; the sweep
 * that ends Tick erases it. Pausing makes Tick skip an entry, which keeps its elapsed time.
 */
#include "platform/time/Timers.h"

#include <algorithm>

namespace engine {

TimerId Timers::Start(float seconds, std::function<void()> onComplete, TimerOptions options) {
  TimerId id = nextId_++;
  timers_.push_back(Timer{id, std::max(seconds, 0.0f), 0.0f, false, false, std::move(onComplete),
                          std::move(options)});
  return id;
}

void Timers::Cancel(TimerId id) {
  if (Timer* timer = Find(id)) timer->cancelled = true;
}

void Timers::Pause(TimerId id) {
  if (Timer* timer = Find(id)) timer->paused = true;
}

void Timers::Resume(TimerId id) {
  if (Timer* timer = Find(id)) timer->paused = false;
}

bool Timers::IsRunning(TimerId id) const {
  const Timer* timer = Find(id);
  return timer && !timer->paused;
}

float Timers::Remaining(TimerId id) const {
  const Timer* timer = Find(id);
  return timer ? std::max(timer->duration - timer->elapsed, 0.0f) : 0.0f;
}

void Timers::Tick(float gameSeconds, float realSeconds) {
  // Callbacks may start or cancel timers, so walk by index over the timers present at the start
  // and re-find each one by id: a push_back may move the vector.
  std::vector<TimerId> ids;
  ids.reserve(timers_.size());
  for (const Timer& timer : timers_) ids.push_back(timer.id);
  for (TimerId id : ids) {
    Timer* timer = Find(id);
    if (!timer || timer->cancelled || timer->paused) continue;
    timer->elapsed += timer->options.base == TimeBase::Game ? gameSeconds : realSeconds;
    if (timer->options.onUpdate) {
      // Calls a copy, since a timer started inside the callback may reallocate the storage of the
      // original.
      auto onUpdate = timer->options.onUpdate;
      onUpdate(std::min(timer->elapsed, timer->duration));
      timer = Find(id);
      if (!timer || timer->cancelled) continue;
    }
    if (timer->elapsed < timer->duration) continue;
    if (timer->options.loop) {
      // Keeps the overshoot: a 1 s loop reaching 1.25 s goes on from 0.25 s. A tick completes a
      // round at most once, so at 3.5 s it keeps 2.5 s and catches up on later ticks.
      timer->elapsed -= timer->duration;
      if (timer->duration <= 0.0f) timer->elapsed = 0.0f;
    } else {
      // Marked before the completion runs, because `timer` may dangle after that call.
      timer->cancelled = true;
    }
    if (auto onComplete = timer->onComplete) onComplete();
  }
  std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled; });
}

Timers::Timer* Timers::Find(TimerId id) {
  auto it = std::find_if(timers_.begin(), timers_.end(),
                         [id](const Timer& timer) { return timer.id == id; });
  return it == timers_.end() ? nullptr : &*it;
}

const Timers::Timer* Timers::Find(TimerId id) const {
  return const_cast<Timers*>(this)->Find(id);
}

}  // namespace engine
