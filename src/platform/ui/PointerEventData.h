#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace engine {

/// The state of one pointer (a finger, or the mouse as the first finger) handed to the pointer
/// handlers. Positions are screen pixels (see Screen) unless named reference.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 referencePosition{0.0f};
  /// Movement since the previous event of this pointer, in screen pixels.
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  /// Wheel turns of a scroll event: y > 0 away from the player (up), x > 0 to the right.
  glm::vec2 scrollDelta{0.0f};
  /// The object under the pointer now (the topmost hit graphic's object), if any.
  Handle<GameObject> pointerCurrentRaycast;
  /// The object the pointer is over for enter and exit.
  Handle<GameObject> pointerEnter;
  /// The object that took the press (its down handler, else its click handler).
  Handle<GameObject> pointerPress;
  /// The graphic's object that was hit by the press, whether or not it handles it.
  Handle<GameObject> rawPointerPress;
  /// The object that takes the drag events of this press.
  Handle<GameObject> pointerDrag;
  bool pressed = false;
  bool dragging = false;
  /// Down and up on the same object without a drag in between make a click.
  bool eligibleForClick = false;
};

}  // namespace engine
