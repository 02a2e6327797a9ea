#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

/// The on-screen joystick: dragging its knob (`target`) within `radius` of the centre sets the
/// process-wide `position`, which the ball controller reads. Without a drag, the arrow keys, WASD
/// and a gamepad's left stick move the knob the way a drag would, so the joystick mode plays on a
/// desktop too.
class UIJoystick : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  engine::UiEvent<> onDragBegin;
  /// Declared for listeners that want it; nothing raises it.
  engine::UiEvent<> onDrag;
  engine::UiEvent<> onDragEnd;
  /// The knob; a child of the joystick's rectangle.
  engine::Handle<engine::Transform> target;
  /// The knob's travel in the joystick's local units.
  float radius = 50.0f;
  /// The joystick value shared by every joystick: (0, 0) at rest, length at most 1 for any radius
  /// above 2.
  static inline glm::vec2 position{0.0f};
  bool isDragging = false;
  /// The knob's rectangle, taken from `target` when the widget starts.
  engine::Handle<engine::RectTransform> thumb;

  /// Puts `position` back to rest; for test fixtures only.
  static void ResetForTests() { position = glm::vec2(0.0f); }

  // See engine::Behaviour: takes `thumb` from `target`.
  void Start() override;
  // See engine::Behaviour: follows the keys and the gamepad stick while no pointer drags.
  void Update() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  void BeginDrag();
  /// Moves the knob to a point in reference coordinates and reads the value off it.
  void DragTo(const glm::vec2& referencePoint);
  void EndDrag();
  engine::RectTransform* OwnRect() const;

  /// The keys or the stick hold the knob (rather than a pointer).
  bool stickDrag_ = false;
};
