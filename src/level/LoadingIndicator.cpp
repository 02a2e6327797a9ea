/*
 * Builds a progress bar and a percentage label on their own canvas the first time a share is
 * shown, and only updates the fill and the text on later calls. The canvas handle decides between
 * the two: hiding resets it, so the next Show builds everything again. Destruction goes through
 * the same Hide path.
 */
#include "level/LoadingIndicator.h"

#include <cmath>
#include <glm/vec4.hpp>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/bridges/ScreenOverlay.h"

namespace {
constexpr glm::vec2 kBarSize{900.0f, 36.0f};
constexpr glm::vec2 kFromBottom{0.0f, 120.0f};
constexpr glm::vec4 kTrack{0.08f, 0.1f, 0.16f, 0.8f};
constexpr glm::vec4 kFill{0.96f, 0.64f, 0.38f, 1.0f};
constexpr int kFontSize = 40;
}  // namespace

LoadingIndicator::~LoadingIndicator() {
  // The scene may already be gone when the level holder's View is torn down with the run.
  if (engine::Runtime::Exists()) Hide();
}

void LoadingIndicator::Show(float share) {
  if (!canvas_) {
    engine::GameObject& canvas =
        ScreenOverlay::CreateCanvas(kObjectName, kSortingOrder, /*takesInput=*/false);
    engine::GameObject& bar =
        ScreenOverlay::CreateRect("Bar", canvas, glm::vec2(0.5f, 0.0f), kFromBottom, kBarSize);
    auto& track = bar.AddComponent<engine::Image>();
    track.color = kTrack;
    // Neither image takes part in raycasts, in line with the canvas, which is created without
    // input.
    track.raycastTarget = false;
    auto& fill = ScreenOverlay::CreateFill("Fill", bar).AddComponent<engine::Image>();
    fill.color = kFill;
    fill.raycastTarget = false;
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    engine::GameObject& label =
        ScreenOverlay::CreateRect("Percent", canvas, glm::vec2(0.5f, 0.0f),
                                  kFromBottom + glm::vec2(0.0f, 60.0f), glm::vec2(300.0f, 60.0f));
    canvas_ = engine::HandleOf(canvas);
    fill_ = engine::HandleOf(fill);
    label_ = engine::HandleOf(ScreenOverlay::AddText(label, "", kFontSize));
  }
  fill_->SetFillAmount(share);
  // Rounds down, so 0.996 reads 99% and the label does not announce 100% early.
  label_->SetText(std::to_string(int(std::floor(share * 100.0f))) + "%");
}

void LoadingIndicator::Hide() {
  if (engine::GameObject* canvas = canvas_.Get(); canvas && !canvas->IsDestroyed())
    canvas->GetScene().Destroy(*canvas);
  // Reset even when the canvas was already destroyed elsewhere, so that the next Show builds a new
  // one.
  canvas_.Reset();
}
