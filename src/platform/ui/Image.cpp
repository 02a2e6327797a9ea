#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace engine {

void Image::SetFillAmount(const float& amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::DrawRect() const {
  RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  Rect drawn = rect->LocalRect();
  if (!preserveAspect || !sprite || drawn.size.y <= 0.0f) return drawn;
  // Shrink the axis that is too long for the sprite, keeping the pivot where it was.
  float spriteAspect = sprite->Aspect();
  glm::vec2 pivot = rect->Pivot();
  if (drawn.size.x / drawn.size.y > spriteAspect) {
    float width = drawn.size.y * spriteAspect;
    drawn.min.x += (drawn.size.x - width) * pivot.x;
    drawn.size.x = width;
  } else {
    float height = drawn.size.x / spriteAspect;
    drawn.min.y += (drawn.size.y - height) * pivot.y;
    drawn.size.y = height;
  }
  return drawn;
}

}  // namespace engine
