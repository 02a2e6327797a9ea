#include "platform/time/Routine.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"

namespace engine {

struct Routine::Frame {
  explicit Frame(Handle handle) : handle(handle) {}
  ~Frame() { handle.destroy(); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  Handle handle;
};

void Routine::promise_type::unhandled_exception() {
  // Game code reports failures through the log, not exceptions; one that escapes ends the routine.
  failed = true;
  Log::Error("routine ended by an exception");
}

Routine::Routine(Handle handle) : frame_(std::make_shared<Frame>(handle)) {}

bool Routine::Done() const {
  return !frame_ || frame_->handle.done();
}

bool Routine::Resume() {
  if (Done()) return false;
  frame_->handle.promise().resumeWhen = nullptr;
  frame_->handle.resume();
  return !frame_->handle.done();
}

bool Routine::ReadyToResume() const {
  const auto& resumeWhen = frame_->handle.promise().resumeWhen;
  return !resumeWhen || resumeWhen();
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  const Clock& clock = Runtime::Get().GetClock();
  std::uint64_t frame = clock.FrameCount();
  handle.promise().resumeWhen = [&clock, frame] { return clock.FrameCount() > frame; };
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  const Clock& clock = Runtime::Get().GetClock();
  double until = clock.Time() + seconds;
  handle.promise().resumeWhen = [&clock, until] { return clock.Time() >= until; };
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  handle.promise().resumeWhen = condition;
}

FileReadResult ReadWholeFile(const std::filesystem::path& path) {
  FileReadResult result;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "cannot open " + path.string();
    return result;
  }
  result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) result.error = "cannot read " + path.string();
  return result;
}

ReadFileAsync::ReadFileAsync(std::filesystem::path path)
    : result_(std::async(std::launch::async, ReadWholeFile, std::move(path)).share()) {}

// Headless runs always resume on the next frame, waiting for the worker there if it is slow, so
// that a replay does not depend on how fast the disk answered.
bool ReadFileAsync::await_ready() const {
  if (Runtime::Get().Options().headless) return false;
  return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ReadFileAsync::await_suspend(Routine::Handle handle) const {
  if (Runtime::Get().Options().headless) {
    handle.promise().resumeWhen = [result = result_] {
      result.wait();
      return true;
    };
    return;
  }
  handle.promise().resumeWhen = [result = result_] {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
}

FileReadResult ReadFileAsync::await_resume() {
  return result_.get();
}

void RoutineRunner::Start(const Routine& routine, Component& owner) {
  if (!routine.Valid() || routine.Done() || IsRunning(routine)) return;
  entries_.push_back(Entry{routine, owner.weak_from_this()});
  // Runs at once up to its first wait, as a started routine does; the entry may move meanwhile.
  Routine running = routine;
  if (!running.Resume()) Stop(running);
}

void RoutineRunner::Stop(const Routine& routine) {
  for (Entry& entry : entries_)
    if (entry.routine == routine) entry.stopped = true;
}

void RoutineRunner::StopAllOf(const Component& owner) {
  for (Entry& entry : entries_)
    if (entry.owner.lock().get() == &owner) entry.stopped = true;
}

bool RoutineRunner::IsRunning(const Routine& routine) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return !entry.stopped && entry.routine == routine;
  });
}

void RoutineRunner::ResumeDue() {
  // Routines started during the pass wait for the next one; the vector may grow meanwhile.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    if (entries_[i].owner.expired()) {
      entries_[i].stopped = true;
      continue;
    }
    if (!entries_[i].routine.ReadyToResume()) continue;
    Routine running = entries_[i].routine;
    if (!running.Resume()) Stop(running);
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
}

}  // namespace engine
