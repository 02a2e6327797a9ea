/*
 * Builds a toast as a canvas with a dark panel and a text, and removes it when its time is up.
 * Show clears the previous toast, so each message starts with a full countdown, which Update then
 * runs down.
 */
#include "services/bridges/ToastOverlay.h"

#include <glm/vec4.hpp>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/bridges/ScreenOverlay.h"

namespace {
constexpr glm::vec2 kSize{1200.0f, 120.0f};
// The panel stands on this offset: with a height of 120 it covers 160 to 280 above the bottom
// edge.
constexpr glm::vec2 kFromBottom{0.0f, 160.0f};
constexpr glm::vec4 kBackground{0.1f, 0.1f, 0.1f, 0.85f};
constexpr int kFontSize = 44;
}  // namespace

ToastOverlay& ToastOverlay::Show(const std::string& info) {
  engine::Scene& scene = engine::Runtime::Get().GetScene();
  for (const auto& root : scene.Roots())
    if (root->Name() == kObjectName) scene.Destroy(*root);
  engine::GameObject& canvas =
      ScreenOverlay::CreateCanvas(kObjectName, ScreenOverlay::kToastSortingOrder, false);
  engine::GameObject& panel =
      ScreenOverlay::CreateRect("Panel", canvas, glm::vec2(0.5f, 0.0f), kFromBottom, kSize);
  auto& background = panel.AddComponent<engine::Image>();
  background.color = kBackground;
  background.raycastTarget = false;
  ScreenOverlay::AddText(ScreenOverlay::CreateFill("Text", panel), info, kFontSize);
  // The timer sits on the root canvas, so destroying its own object takes the panel and text
  // along.
  return canvas.AddComponent<ToastOverlay>();
}

void ToastOverlay::Update() {
  // A toast is the system's, not the game's: it times out in real time, even while paused.
  remaining_ -= engine::Runtime::Get().GetClock().UnscaledDeltaTime();
  // Show may already have destroyed this toast for a newer one, and the check avoids destroying it
  // again.
  if (remaining_ <= 0.0f && !GetGameObject().IsDestroyed())
    GetGameObject().GetScene().Destroy(GetGameObject());
}
