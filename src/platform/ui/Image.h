#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace engine {

struct Sprite;

/// A sprite (or a plain colour when there is none) drawn in its rectangle.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  /// How a filled image reveals itself as the fill amount grows.
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Where the fill starts: for Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial
  /// kinds 0 bottom, 1 right, 2 top, 3 left (Radial90: the corner counter-clockwise from there).
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// Keeps the sprite's width-to-height ratio, fitted inside the rectangle about the pivot.
  bool preserveAspect = false;

  float FillAmount() const { return fillAmount_; }
  /// Clamped to [0, 1].
  void SetFillAmount(const float& amount);

  /// The local rectangle the sprite is drawn in (preserveAspect applied), relative to the pivot.
  Rect DrawRect() const;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
