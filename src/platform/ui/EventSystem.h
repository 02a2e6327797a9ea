#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/PointerEventData.h"

namespace engine {

class Button;
class GameObject;
class Graphic;
class Runtime;

/// Routes pointer input to UI handlers. It is a runtime service
/// (`Runtime::Get().Service<EventSystem>()`, one per run) that puts a frame system of its own in
/// the runtime when made: PointerDown, PointerMove and PointerUp only queue, and the queue is
/// handled in the input phase of the next frame (at the slot of that frame system), in order. The
/// frame system joins at the start of the frame after the service is made, so make the service
/// before the first frame for events to count from frame one. SDL input and the automation
/// driver call the same API, so runs behave the same headless.
///
/// A press raycasts the screen point through the drawn graphics from the top down (see
/// CollectUiDrawOrder): the first active graphic with raycastTarget on, whose sorting canvas takes
/// input and whose rectangle holds the point, is hit. Each event then goes to the first object up
/// the parent chain from the hit that handles it. Moving a pressed pointer by the drag threshold
/// starts a drag, which rules out the click; a click is a press and a release on the same object.
/// Pointers follow touch rules: enter on press, exit on release.
class EventSystem {
 public:
  /// Screen pixels a pressed pointer moves before a drag begins.
  static constexpr float kDefaultDragThreshold = 10.0f;

  explicit EventSystem(Runtime& runtime);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  void PointerDown(int pointerId, const glm::vec2& screenPosition);
  void PointerMove(int pointerId, const glm::vec2& screenPosition);
  void PointerUp(int pointerId, const glm::vec2& screenPosition);
  /// The mouse wheel turned by `delta` (see PointerEventData::scrollDelta) with the mouse at
  /// `screenPosition`: the first scroll handler up from what lies there hears it.
  void Scroll(const glm::vec2& screenPosition, const glm::vec2& delta);

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  /// Handles the queued events now; the frame system calls it in the input phase.
  void ProcessQueued();

  /// The topmost graphic a press at `screenPosition` would hit, or nullptr.
  Graphic* RaycastGraphic(const glm::vec2& screenPosition) const;
  /// The object of that graphic, or nullptr: "what would a press here hit".
  GameObject* Raycast(const glm::vec2& screenPosition) const;

  /// Why a press on a button would not click it.
  enum class PressCheck { Pressable, Hidden, Covered, NotInteractable };
  /// Whether pressing the centre of the button's graphic would click it: the button is active,
  /// drawn on a canvas that takes input, not covered by anything above, and interactable.
  PressCheck CheckPressable(const Button& button) const;
  /// The screen point where the automation presses a button: the centre of its target graphic.
  glm::vec2 PressPoint(const Button& button) const;

  /// The pointers currently down (by id), for dumps and tests.
  const std::map<int, PointerEventData>& Pointers() const { return pointers_; }

 private:
  enum class Kind { Down, Move, Up, Scroll };
  struct QueuedEvent {
    Kind kind;
    int pointerId;
    glm::vec2 position;
    glm::vec2 scrollDelta{0.0f};
  };

  void HandleDown(int pointerId, const glm::vec2& position);
  void HandleMove(int pointerId, const glm::vec2& position);
  void HandleUp(int pointerId, const glm::vec2& position);
  void HandleScroll(const glm::vec2& position, const glm::vec2& delta);
  void MoveTo(PointerEventData& pointer, const glm::vec2& position);
  void UpdateEnter(PointerEventData& pointer, GameObject* hovered);

  std::vector<QueuedEvent> queue_;
  std::map<int, PointerEventData> pointers_;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace engine
