#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace engine {

class RectTransform;

/// Something drawn in a UI rectangle (Image, Text). Its object's transform must be a
/// RectTransform; a graphic on a plain Transform is neither drawn nor hit.
class Graphic : public Behaviour {
 public:
  glm::vec4 color{1.0f};
  /// Whether presses on its rectangle hit it; when off, presses go through to what lies below.
  bool raycastTarget = true;

  /// The object's RectTransform, or nullptr.
  RectTransform* GetRectTransform() const;
  /// The tint a selectable (Button, Slider) puts on it for its state; white when none does.
  const glm::vec4& Tint() const { return tint_; }
  void SetTint(const glm::vec4& tint) { tint_ = tint; }
  /// What the renderer draws with: colour times tint.
  glm::vec4 DrawColour() const { return color * tint_; }

 protected:
  Graphic() = default;

 private:
  glm::vec4 tint_{1.0f};
};

}  // namespace engine
