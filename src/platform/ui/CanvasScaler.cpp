/*
 * Converts between screen pixels and reference units with one factor for both axes.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>

#include "platform/ui/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactor(const Screen& screen) {
  // At 1600x1200 the ratios are 0.833 and 1.111; the smaller wins, and ReferenceSize becomes
  // 1920x1440.
  glm::vec2 ratio = screen.Size() / kReferenceResolution;
  return std::min(ratio.x, ratio.y);
}

glm::vec2 CanvasScaler::ReferenceSize(const Screen& screen) {
  return screen.Size() / ScaleFactor(screen);
}

glm::vec2 CanvasScaler::ScreenToReference(const Screen& screen, const glm::vec2& screenPoint) {
  return screenPoint / ScaleFactor(screen);
}

glm::vec2 CanvasScaler::ReferenceToScreen(const Screen& screen, const glm::vec2& referencePoint) {
  return referencePoint * ScaleFactor(screen);
}

}  // namespace engine
