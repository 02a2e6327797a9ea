#include "services/ads/AdOverlay.h"

#include <cmath>

#include "platform/runtime/Runtime.h"

AdOverlay& AdOverlay::Open(float seconds, std::function<void()> finished) {
  engine::GameObject& object = engine::Runtime::Get().GetScene().CreateObject("AdOverlay");
  AdOverlay& overlay = object.AddComponent<AdOverlay>();
  overlay.remaining_ = seconds;
  overlay.finished_ = std::move(finished);
  return overlay;
}

void AdOverlay::Dismiss() {
  finished_ = nullptr;
  GetGameObject().GetScene().Destroy(GetGameObject());
}

int AdOverlay::SecondsLeft() const {
  return int(std::ceil(std::max(remaining_, 0.0f)));
}

void AdOverlay::Update() {
  if (!finished_) return;
  remaining_ -= engine::Runtime::Get().GetClock().UnscaledDeltaTime();
  if (remaining_ > 0.0f) return;
  auto finished = std::move(finished_);
  Dismiss();
  finished();
}
