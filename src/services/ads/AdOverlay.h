#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The local client's full-screen advert, drawn above every page: a countdown in real time and a
/// close button. It ends when the countdown reaches zero (played to its end) or when the close
/// button is pressed (closed early); either way it removes itself and reports which.
class AdOverlay : public engine::Behaviour {
 public:
  /// The name of the overlay's root object.
  static constexpr const char* kObjectName = "AdOverlay";

  /// A new overlay counting down `seconds`; `ended` runs once, with whether it played to its end.
  static AdOverlay& Open(float seconds, std::function<void(bool playedToEnd)> ended);
  /// Removes the overlay without running `ended`.
  void Dismiss();

  /// Whole seconds left, as the countdown shows them.
  int SecondsLeft() const;
  void Update() override;

  /// Ends the advert early.
  engine::Handle<engine::Button> closeButton;
  /// Shows SecondsLeft.
  engine::Handle<engine::Text> countdown;

 private:
  void End(bool playedToEnd);
  void ShowCountdown();

  float remaining_ = 0.0f;
  int shownSeconds_ = -1;
  std::function<void(bool)> ended_;
};
