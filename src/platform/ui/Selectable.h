#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// Base of the widgets a player presses (Button, Slider): the interactable flag and the colour
/// tint of its target graphic by state. The tint is what the renderer multiplies the target
/// graphic's colour with; a disabled widget shows `disabledColor` and ignores the pointer.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  /// The graphic the tint goes to; when unset, the Graphic on the widget's own object.
  Handle<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
  glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

  bool Interactable() const { return interactable_; }
  void SetInteractable(const bool& interactable);
  /// Interactable, enabled and on an object active in the hierarchy.
  bool IsInteractable() const;
  State CurrentState() const;
  /// The tint for the current state.
  glm::vec4 CurrentTint() const;
  /// `targetGraphic`, else the Graphic on the widget's own object, else nullptr.
  Graphic* TargetGraphic() const;

  // See Behaviour::Awake: puts the first tint on the target graphic.
  void Awake() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  Selectable() = default;
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
