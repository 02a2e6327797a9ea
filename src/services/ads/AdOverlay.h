#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

/// The local client's full-screen advert: counts down in real time and, at zero, has played to
/// its end. Closing it early is the caller's business (LocalAdsClient::CloseShowing).
class AdOverlay : public engine::Behaviour {
 public:
  /// A new overlay object counting down `seconds`; `finished` runs once when it reaches zero.
  static AdOverlay& Open(float seconds, std::function<void()> finished);
  /// Removes the overlay without running `finished`.
  void Dismiss();

  /// Whole seconds left, as the countdown shows them.
  int SecondsLeft() const;
  void Update() override;

 private:
  float remaining_ = 0.0f;
  std::function<void()> finished_;
};
