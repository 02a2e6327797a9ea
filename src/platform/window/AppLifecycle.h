#pragma once

#include <functional>

namespace engine {

/// Folds the desktop's and the phone's ways of leaving the game (minimised, focus lost, sent to
/// the background) into one paused state, and reports only its changes: a minimise usually also
/// loses focus, and the game must hear "paused" once, then "resumed" once when all are undone.
class AppLifecycle {
 public:
  /// Called with true when the application pauses, false when it resumes.
  explicit AppLifecycle(std::function<void(bool paused)> notify) : notify_(std::move(notify)) {}

  void SetMinimised(bool minimised);
  void SetFocused(bool focused);
  void SetInBackground(bool background);
  bool Paused() const { return minimised_ || !focused_ || background_; }

 private:
  template <class Change>
  void Apply(Change&& change);

  std::function<void(bool)> notify_;
  bool minimised_ = false;
  bool focused_ = true;
  bool background_ = false;
};

}  // namespace engine
