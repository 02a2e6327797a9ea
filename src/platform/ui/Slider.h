#pragma once

#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// A value in [minValue, maxValue] set by pressing and dragging along the slider. The fill
/// rectangle's anchors stretch from the start to the value, the handle's anchors sit at the value.
/// Presses map to values over the handle's parent rectangle (else the fill's parent, else the
/// slider's own).
class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  /// Called with the new value whenever it changes.
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamped to the range (and rounded with wholeNumbers); listeners hear only real changes.
  void SetValue(const float& value);
  /// Sets the value without calling the listeners (pages syncing a slider to stored state).
  void SetValueWithoutNotify(float value);
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetMinValue(const float& minValue);
  void SetMaxValue(const float& maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(const bool& wholeNumbers);
  /// The value as a fraction of the range; 0 when the range is empty.
  float NormalizedValue() const;

  // See Behaviour::Awake: places the fill and handle for the value.
  void Awake() override;
  // See Selectable::OnPointerDown: also moves the value to the press.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& eventData);
  float Clamped(float value) const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
