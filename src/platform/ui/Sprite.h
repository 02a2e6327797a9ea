#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "platform/ui/Rect.h"

namespace engine {

class Texture;

/// A part of a texture drawn by UI images. `rect` is in texture pixels with the origin at the
/// texture's top-left corner (its first pixel row); `border` (left, bottom, right, top, in pixels)
/// marks the edges a sliced image keeps unstretched.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;
  glm::vec4 border{0.0f};

  /// The whole texture as one sprite without border.
  static std::shared_ptr<Sprite> WholeTexture(std::shared_ptr<Texture> texture);
  float Aspect() const { return rect.size.y > 0.0f ? rect.size.x / rect.size.y : 1.0f; }
};

}  // namespace engine
