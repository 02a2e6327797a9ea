#include "menus/PageSwipe.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Screen.h"

void PageSwipe::OnBeginDrag(engine::PointerEventData& eventData) {
  dragging_ = true;
  // From where the finger came down: the drag only begins once it has gone a little way.
  dragStartX_ =
      engine::CanvasScaler::ScreenToReference(engine::Screen::Current(), eventData.pressPosition).x;
}

void PageSwipe::OnDrag(engine::PointerEventData& eventData) {
  if (dragging_ && onDrag) onDrag(eventData.referencePosition.x - dragStartX_);
}

void PageSwipe::OnEndDrag(engine::PointerEventData& eventData) {
  if (!dragging_) return;
  dragging_ = false;
  const float offset = eventData.referencePosition.x - dragStartX_;
  if (onDrag) onDrag(0.0f);
  // Dragging the entries to the left brings the next page in from the right.
  if (std::abs(offset) >= turnDistance) Turn(offset < 0.0f ? 1 : -1);
}

int PageSwipe::StickLean() {
  // The virtual stick is the arrow keys, WASD and the gamepad's stick and pad together.
  const float x = engine::Runtime::Get().Service<engine::Input>().VirtualStick().x;
  return x >= kStickPress ? 1 : (x <= -kStickPress ? -1 : 0);
}

void PageSwipe::Update() {
  const int lean = StickLean();
  if (lean != 0 && lean != stickLean_) Turn(lean);
  stickLean_ = lean;
}

void PageSwipe::OnEnable() {
  // A key still held from the page before turns nothing until it is let go.
  stickLean_ = StickLean();
}

void PageSwipe::OnDisable() {
  if (dragging_ && onDrag) onDrag(0.0f);
  dragging_ = false;
}

void PageSwipe::Turn(int step) {
  if (onTurn) onTurn(step);
}
