/*
 * Paces a loop by keeping the end time of the current slot and sleeping until it, with clock and
 * sleep passed in as functions.
 */
#include "platform/time/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(int framesPerSecond, std::function<TimePoint()> now,
                       std::function<void(TimePoint)> sleepUntil)
    : framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 0),
      now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil)) {
  if (framesPerSecond_ > 0)
    period_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond_));
}

void FramePacer::Wait() {
  if (framesPerSecond_ == 0) return;
  const TimePoint now = now_();
  // slotEnd_ starts at the clock's epoch, so the first call normally lands here and returns
  // without sleeping.
  if (slotEnd_ < now) {
    // The first pass, or one that overran: the next slot starts now.
    slotEnd_ = now + period_;
    return;
  }
  sleepUntil_(slotEnd_);
  // Advancing from the slot's end, not the wake-up time, keeps late wake-ups from adding up.
  slotEnd_ += period_;
}

FramePacer::TimePoint FramePacer::DefaultNow() {
  return std::chrono::steady_clock::now();
}

void FramePacer::DefaultSleepUntil(TimePoint until) {
  std::this_thread::sleep_until(until);
}

}  // namespace engine
