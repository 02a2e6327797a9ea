#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Screen;

/// Maps screen pixels to the UI's reference coordinates, laid out for a 1920x1080 screen.
///
/// The rule: scale = min(screen width / 1920, screen height / 1080). The whole 1920x1080 frame
/// always fits on the screen and the reference canvas grows along the longer axis instead of
/// cropping: 1280x720 gives scale 2/3 and a 1920x1080 canvas, a 2340x1080 phone gives scale 1 and
/// a 2340x1080 canvas (edge-anchored elements move out to the wider edges), a 4:3 tablet gets a
/// taller canvas. Reference coordinates share the screen's orientation: origin at the lower left,
/// y up.
class CanvasScaler {
 public:
  static constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};

  /// Screen pixels per reference unit.
  static float ScaleFactor(const Screen& screen);
  /// The size of a full-screen canvas in reference units.
  static glm::vec2 ReferenceSize(const Screen& screen);
  static glm::vec2 ScreenToReference(const Screen& screen, const glm::vec2& screenPoint);
  static glm::vec2 ReferenceToScreen(const Screen& screen, const glm::vec2& referencePoint);
};

}  // namespace engine
