/*
 * Hands deliveries to one worker thread and blocks each caller until its own has run. RunAndWait
 * takes a ticket from queued_, and Loop raises done_ after each delivery; since the queue is first
 * in, first out, done_ >= ticket means that delivery is finished. Stop releases both waits.
 */
#include "services/ads/AdEventThread.h"

AdEventThread::AdEventThread() : thread_([this] { Loop(); }) {}

AdEventThread::~AdEventThread() {
  Stop();
}

void AdEventThread::RunAndWait(std::function<void()> delivery) {
  std::unique_lock lock(mutex_);
  if (stopping_) return;
  queue_.push_back(std::move(delivery));
  const std::uint64_t ticket = ++queued_;
  // Callers and the worker wait on the same condition variable, so notify_one could wake the wrong
  // side.
  wake_.notify_all();
  wake_.wait(lock, [&] { return done_ >= ticket || stopping_; });
}

void AdEventThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AdEventThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return !queue_.empty() || stopping_; });
    if (stopping_) return;
    std::function<void()> delivery = std::move(queue_.front());
    queue_.pop_front();
    // Unlocked during the delivery, so other threads can queue or call Stop meanwhile.
    lock.unlock();
    delivery();
    lock.lock();
    ++done_;
    wake_.notify_all();
  }
}
