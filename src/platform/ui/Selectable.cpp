/*
 * Tracks pressed and hovered flags from pointer events and derives the widget's state from them
 * and the interactable flag. Each handler that changes a flag then calls `ApplyTint`, which pushes
 * the state's colour to the target graphic.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"

namespace engine {

void Selectable::SetInteractable(const bool& interactable) {
  interactable_ = interactable;
  // Drops a press in progress, so the widget does not show as pressed when it is made interactable
  // again.
  if (!interactable_) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled();
}

Selectable::State Selectable::CurrentState() const {
  // The order sets the priority: disabled beats pressed, and pressed beats hovered.
  if (!interactable_) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

glm::vec4 Selectable::CurrentTint() const {
  switch (CurrentState()) {
    case State::Normal:
      return normalColor;
    case State::Highlighted:
      return highlightedColor;
    case State::Pressed:
      return pressedColor;
    case State::Disabled:
      return disabledColor;
  }
  return normalColor;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* target = targetGraphic.Get()) return target;
  return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  if (Graphic* target = TargetGraphic()) target->SetTint(CurrentTint());
}

void Selectable::Awake() {
  ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  // Recorded even while disabled, so a widget re-enabled under the pointer shows its highlight at
  // once.
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  hovered_ = false;
  ApplyTint();
}

}  // namespace engine
