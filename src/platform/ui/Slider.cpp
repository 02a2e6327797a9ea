/*
 * Keeps a value within a range, shows it through the anchors of the fill and handle, and reads it
 * back from pointer positions. Every change of value or range goes through `Set`, which clamps,
 * redraws and then notifies. Presses and drags share `SetFromPointer`, which inverts the mapping
 * used for drawing.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace engine {
namespace {

int AxisOf(Slider::Direction direction) {
  return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft
             ? 0
             : 1;
}

bool IsReversed(Slider::Direction direction) {
  return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

RectTransform* ParentRectOf(const Handle<RectTransform>& handle) {
  RectTransform* rect = handle.Get();
  return rect ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
}

}  // namespace

float Slider::Clamped(float value) const {
  // `std::clamp` needs its bounds in order, so a minimum above the maximum is sorted here.
  value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  value = Clamped(value);
  bool changed = value != value_;
  value_ = value;
  // Runs even for an unchanged value, since a new range moves the handle, and before the
  // listeners, so they find the visuals up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(const float& value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::SetMinValue(const float& minValue) {
  minValue_ = minValue;
  // Clamps the current value to the new range; listeners hear of it only if that alters the value.
  Set(value_, true);
}

void Slider::SetMaxValue(const float& maxValue) {
  maxValue_ = maxValue;
  Set(value_, true);
}

void Slider::SetWholeNumbers(const bool& wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  // Avoids dividing by zero on an empty range.
  if (maxValue_ == minValue_) return 0.0f;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::UpdateVisuals() {
  int axis = AxisOf(direction);
  bool reversed = IsReversed(direction);
  float normalized = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 anchorMin(0.0f);
    glm::vec2 anchorMax(1.0f);
    // At 0.25 a reversed fill spans 0.75 to 1 and a forward one 0 to 0.25; the handle sits at 0.75
    // or 0.25.
    if (reversed)
      anchorMin[axis] = 1.0f - normalized;
    else
      anchorMax[axis] = normalized;
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 anchorMin(0.0f);
    glm::vec2 anchorMax(1.0f);
    anchorMin[axis] = anchorMax[axis] = reversed ? 1.0f - normalized : normalized;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  RectTransform* area = ParentRectOf(handleRect);
  if (!area) area = ParentRectOf(fillRect);
  if (!area) area = dynamic_cast<RectTransform*>(&GetTransform());
  if (!area) return;
  std::optional<glm::vec2> local = area->ReferenceToLocal(eventData.referencePosition);
  Rect rect = area->LocalRect();
  int axis = AxisOf(direction);
  if (!local || rect.size[axis] <= 0.0f) return;
  // On an area 200 wide starting at -100, a press at -50 gives 50 / 200 = 0.25, which is 2.5 in a
  // range of 0 to 10, or 7.5 when reversed. Positions beyond the ends stick to the nearest end.
  float t = std::clamp(((*local)[axis] - rect.min[axis]) / rect.size[axis], 0.0f, 1.0f);
  if (IsReversed(direction)) t = 1.0f - t;
  Set(minValue_ + (maxValue_ - minValue_) * t, true);
}

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base handler sets the pressed tint before the value moves.
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData);
}

}  // namespace engine
