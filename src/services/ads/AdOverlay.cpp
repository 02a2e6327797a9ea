/*
 * Shows a full-screen advert page with a countdown and a close button, and reports how it ended.
 * Open builds the page and puts the AdOverlay component on its canvas; Update counts down, and
 * both the timer and the button finish through End. A filled ended_ marks the overlay as running,
 * and emptying it keeps the callback from being called twice.
 */
#include "services/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/bridges/ScreenOverlay.h"

namespace {
constexpr glm::vec4 kBackground{0.05f, 0.05f, 0.08f, 0.96f};
constexpr glm::vec4 kCloseColour{0.3f, 0.3f, 0.3f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kCloseSize{120.0f};
constexpr glm::vec2 kCloseFromCorner{-40.0f, -40.0f};
constexpr glm::vec2 kCountdownSize{160.0f, 120.0f};
// Left of the close button.
constexpr glm::vec2 kCountdownFromCorner{-180.0f, -40.0f};
}  // namespace

AdOverlay& AdOverlay::Open(float seconds, std::function<void(bool playedToEnd)> ended) {
  engine::GameObject& canvas =
      ScreenOverlay::CreateCanvas(kObjectName, ScreenOverlay::kAdvertSortingOrder, true);
  // The backdrop covers the screen and takes every press, so the pages below get none.
  engine::GameObject& backdrop = ScreenOverlay::CreateFill("Backdrop", canvas);
  backdrop.AddComponent<engine::Image>().color = kBackground;
  ScreenOverlay::AddText(backdrop, "AD", 96);

  engine::GameObject& counter = ScreenOverlay::CreateRect("Countdown", canvas, kTopRight,
                                                          kCountdownFromCorner, kCountdownSize);
  engine::Text& countdownText = ScreenOverlay::AddText(counter, "", 64);

  engine::GameObject& close =
      ScreenOverlay::CreateRect("Close", canvas, kTopRight, kCloseFromCorner, kCloseSize);
  close.AddComponent<engine::Image>().color = kCloseColour;
  auto& button = close.AddComponent<engine::Button>();
  ScreenOverlay::AddText(ScreenOverlay::CreateFill("Text", close), "×", 72);

  AdOverlay& overlay = canvas.AddComponent<AdOverlay>();
  overlay.remaining_ = seconds;
  overlay.ended_ = std::move(ended);
  overlay.closeButton = engine::HandleOf(button);
  overlay.countdown = engine::HandleOf(countdownText);
  // The listener holds a handle rather than a reference, so a click that arrives after the overlay
  // is gone finds nothing to end.
  button.onClick.AddListener([self = engine::HandleOf(overlay)] {
    if (AdOverlay* shown = self.Get()) shown->End(false);
  });
  overlay.ShowCountdown();
  return overlay;
}

// Closes the page without reporting an end. The component sits on the canvas object, so destroying
// that object takes the whole page with it.
void AdOverlay::Dismiss() {
  ended_ = nullptr;
  if (!GetGameObject().IsDestroyed()) GetGameObject().GetScene().Destroy(GetGameObject());
}

int AdOverlay::SecondsLeft() const {
  // Rounds up, so 4.2 seconds left shows 5 and 0 appears only when the time is up; max keeps an
  // overshoot from going negative.
  return int(std::ceil(std::max(remaining_, 0.0f)));
}

void AdOverlay::Update() {
  if (!ended_) return;
  // Unscaled time keeps the countdown independent of the game's time scale.
  remaining_ -= engine::Runtime::Get().GetClock().UnscaledDeltaTime();
  if (remaining_ > 0.0f) {
    ShowCountdown();
    return;
  }
  End(true);
}

void AdOverlay::End(bool playedToEnd) {
  if (!ended_) return;
  // The callback is moved out first because Dismiss clears ended_. It is called last, after which
  // no member is touched, so it may itself open another overlay.
  auto ended = std::move(ended_);
  Dismiss();
  ended(playedToEnd);
}

void AdOverlay::ShowCountdown() {
  // The text changes once a second, not every frame.
  const int seconds = SecondsLeft();
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (engine::Text* text = countdown.Get()) text->SetText(std::to_string(seconds));
}
