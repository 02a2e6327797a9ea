#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The desktop toast: a short message near the bottom of the screen that goes away by itself
/// and never takes a press.
class ToastOverlay : public engine::Behaviour {
 public:
  /// Android's long toast.
  static constexpr float kSeconds = 3.5f;
  /// The name of the toast's root object.
  static constexpr const char* kObjectName = "Toast";

  /// Shows `info` in place of the toast on screen, if any (the newest message is the one read).
  static ToastOverlay& Show(const std::string& info);

  void Update() override;

 private:
  float remaining_ = kSeconds;
};
