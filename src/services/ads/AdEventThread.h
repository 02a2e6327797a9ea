#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The advertising client's own thread: runs the event deliveries handed to it, one at a time.
class AdEventThread {
 public:
  AdEventThread();
  ~AdEventThread();
  AdEventThread(const AdEventThread&) = delete;
  AdEventThread& operator=(const AdEventThread&) = delete;

  /// Runs `delivery` on the thread and waits until it is done, so that the frame on which an
  /// event arrives does not depend on thread timing (replays stay repeatable). Does nothing
  /// after Stop. Not callable from the thread itself.
  void RunAndWait(std::function<void()> delivery);
  /// Finishes the delivery in progress and ends the thread; later deliveries are dropped.
  void Stop();

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::uint64_t queued_ = 0;
  std::uint64_t done_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};
