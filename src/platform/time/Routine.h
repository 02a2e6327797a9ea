#pragma once

#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

/// A routine that waits across frames: a C++20 coroutine returning Routine. Copies share one
/// coroutine frame (like a reference to a running routine), which is freed with the last copy.
///
///   engine::Routine Load() {
///     co_await engine::NextFrame();
///     co_await engine::WaitSeconds(0.5f);
///   }
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Tells whether the current wait is over; empty while running or before the first resume.
    std::function<bool()> resumeWhen;
    bool failed = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  bool Valid() const { return frame_ != nullptr; }
  bool Done() const;
  bool operator==(const Routine& other) const { return frame_ == other.frame_; }

 private:
  friend class RoutineRunner;
  struct Frame;
  explicit Routine(Handle handle);
  /// Runs until the next wait (or the end); false when the routine has ended.
  bool Resume();
  bool ReadyToResume() const;

  std::shared_ptr<Frame> frame_;
};

/// Resume at the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Resume once `seconds` of game time have passed (checked once per frame).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Resume at the first routine pass at which `condition` holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Outcome of an asynchronous file read.
struct [[nodiscard]] FileReadResult {
  std::vector<std::uint8_t> bytes;
  /// Empty on success; otherwise what went wrong, for the log.
  std::string error;
  bool Ok() const { return error.empty(); }
};

/// Reads a whole file on a worker thread; the routine resumes on the main loop once it is read.
class ReadFileAsync {
 public:
  explicit ReadFileAsync(std::filesystem::path path);
  bool await_ready() const;
  void await_suspend(Routine::Handle handle) const;
  FileReadResult await_resume();

 private:
  std::shared_future<FileReadResult> result_;
};

/// Reads a whole file now (the worker's body, also used where waiting is fine).
FileReadResult ReadWholeFile(const std::filesystem::path& path);

/// The routines that run on behaviours; the Scene owns one and resumes it once per frame.
class RoutineRunner {
 public:
  /// Runs `routine` at once up to its first wait, then from the routine passes on; `owner` is the
  /// behaviour it runs on. A routine that already runs is left as it is.
  void Start(const Routine& routine, Component& owner);
  void Stop(const Routine& routine);
  void StopAllOf(const Component& owner);
  bool IsRunning(const Routine& routine) const;
  /// Resumes every routine whose wait is over; routines whose owner is gone are dropped.
  void ResumeDue();

 private:
  struct Entry {
    Routine routine;
    std::weak_ptr<Component> owner;
    bool stopped = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
