#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

/// Reports presses and drags on one picture area of the colour picker in the area's local
/// coordinates (origin at its pivot, its centre), and announces the end of a pick with
/// "ColorChanging" when the pointer is released.
class ColorPickClick : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
 public:
  /// Runs on every press and drag, with this reporter.
  engine::UiEvent<ColorPickClick&> Click;
  /// The last pointer position, in the area's local coordinates.
  glm::vec3 ClickPoint{0.0f};

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  void Report(const engine::PointerEventData& eventData);
};
