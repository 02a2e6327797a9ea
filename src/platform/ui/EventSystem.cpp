/*
 * Turns queued pointer and wheel input into calls on UI handlers. Once a frame the queue is worked
 * off in order: a press fills a record in `pointers_`, moves and the release look it up by pointer
 * id, and the release erases it. A raycast finds the topmost graphic, and the parent chain from
 * there is searched for an object that handles the event. The record carries the press, drag and
 * hover objects from one event to the next, so a move or release depends on the press before it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDrawOrder.h"

namespace engine {
namespace {

// Handles the event system's queue in the input phase of every frame.
class EventSystemFrame : public FrameSystem {
 public:
  explicit EventSystemFrame(EventSystem& events) : events_(&events) {}
  void BeginFrame() override { events_->ProcessQueued(); }

 private:
  EventSystem* events_;  // The service outlives the runtime's frame systems.
};

// A component that is not a Behaviour is judged by its object's active state alone.
bool Receives(const Component& component) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
  return behaviour ? behaviour->IsActiveAndEnabled()
                   : component.GetGameObject().ActiveInHierarchy();
}

template <class Handler>
bool Handles(const GameObject& object) {
  for (const auto& component : object.Components())
    if (dynamic_cast<Handler*>(component.get()) && Receives(*component)) return true;
  return false;
}

/// The first object from `object` up the parent chain that handles the event.
template <class Handler>
GameObject* HandlerUpFrom(GameObject* object) {
  for (; object; object = object->Parent())
    if (Handles<Handler>(*object)) return object;
  return nullptr;
}

/// Calls `method` on every receiving handler on `object`.
template <class Handler>
void Execute(GameObject* object, PointerEventData& data,
             void (Handler::*method)(PointerEventData&)) {
  // Callers pass search results straight in, so a search that found nothing simply calls no
  // handler.
  if (!object) return;
  // A copy: handlers may add or remove components.
  std::vector<std::shared_ptr<Component>> components = object->Components();
  // Receives is asked just before each call, so a component that an earlier handler disabled is
  // passed over.
  for (const auto& component : components)
    if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && Receives(*component))
      (handler->*method)(data);
}

// Climbs from `a` upwards, so the first match is the nearest shared ancestor; if one object
// contains the other, that is the container itself. With a null argument or separate trees the
// result is null, and UpdateEnter then walks the chains up to their roots.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->Parent())
    for (GameObject* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) {
  // Added through the task queue, which runs before the frame systems do: the service may be made
  // by a system in the middle of walking them.
  runtime.Post([&runtime, this] { runtime.AddSystem(std::make_shared<EventSystemFrame>(*this)); });
}

EventSystem::~EventSystem() = default;

void EventSystem::PointerDown(int pointerId, const glm::vec2& screenPosition) {
  queue_.push_back({Kind::Down, pointerId, screenPosition});
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& screenPosition) {
  queue_.push_back({Kind::Move, pointerId, screenPosition});
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& screenPosition) {
  queue_.push_back({Kind::Up, pointerId, screenPosition});
}

void EventSystem::Scroll(const glm::vec2& screenPosition, const glm::vec2& delta) {
  queue_.push_back({Kind::Scroll, 0, screenPosition, delta});
}

void EventSystem::ProcessQueued() {
  std::vector<QueuedEvent> events;
  // Takes the batch out first: events queued by a handler wait for the next call instead of
  // growing the vector being walked.
  events.swap(queue_);
  for (const QueuedEvent& event : events) {
    switch (event.kind) {
      case Kind::Down:
        HandleDown(event.pointerId, event.position);
        break;
      case Kind::Move:
        HandleMove(event.pointerId, event.position);
        break;
      case Kind::Up:
        HandleUp(event.pointerId, event.position);
        break;
      case Kind::Scroll:
        HandleScroll(event.position, event.scrollDelta);
        break;
    }
  }
}

Graphic* EventSystem::RaycastGraphic(const glm::vec2& screenPosition) const {
  glm::vec2 point = CanvasScaler::ScreenToReference(Screen::Current(), screenPosition);
  std::vector<UiDrawItem> items = CollectUiDrawOrder(Runtime::Get().GetScene());
  // The list runs from bottom to top, so walking it backwards meets the topmost graphic first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->receivesInput || !it->graphic->raycastTarget) continue;
    if (it->graphic->GetRectTransform()->ContainsReferencePoint(point)) return it->graphic;
  }
  return nullptr;
}

GameObject* EventSystem::Raycast(const glm::vec2& screenPosition) const {
  Graphic* graphic = RaycastGraphic(screenPosition);
  return graphic ? &graphic->GetGameObject() : nullptr;
}

glm::vec2 EventSystem::PressPoint(const Button& button) const {
  const Graphic* graphic = button.TargetGraphic();
  // The button's own rectangle stands in when it has no target graphic. If the chosen rectangle is
  // missing, the point falls back to (0, 0).
  const auto* rect = graphic ? graphic->GetRectTransform()
                             : dynamic_cast<const RectTransform*>(&button.GetTransform());
  glm::vec2 centre = rect ? rect->GetWorldRect().Center() : glm::vec2(0.0f);
  return CanvasScaler::ReferenceToScreen(Screen::Current(), centre);
}

// The checks are ordered, and the first failure is reported: a button that is both covered and not
// interactable gives Covered.
EventSystem::PressCheck EventSystem::CheckPressable(const Button& button) const {
  if (!button.IsActiveAndEnabled()) return PressCheck::Hidden;
  const Graphic* graphic = button.TargetGraphic();
  if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->GetRectTransform())
    return PressCheck::Hidden;
  std::vector<UiDrawItem> items = CollectUiDrawOrder(Runtime::Get().GetScene());
  auto drawn = std::find_if(items.begin(), items.end(), [&](const UiDrawItem& item) {
    return item.graphic == graphic && item.receivesInput;
  });
  Rect rect = graphic->GetRectTransform()->GetWorldRect();
  if (drawn == items.end() || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return PressCheck::Hidden;
  // The hit may be a child of the button, such as a label, so the test compares the nearest click
  // handler above the hit with the button's object.
  GameObject* hit = Raycast(PressPoint(button));
  if (HandlerUpFrom<IPointerClickHandler>(hit) != &button.GetGameObject())
    return PressCheck::Covered;
  return button.IsInteractable() ? PressCheck::Pressable : PressCheck::NotInteractable;
}

void EventSystem::UpdateEnter(PointerEventData& pointer, GameObject* hovered) {
  GameObject* previous = pointer.pointerEnter.Get();
  if (previous == hovered) return;
  // As the toolkit does: objects left behind get exit, newly entered ones enter, and the shared
  // ancestors hear nothing.
  GameObject* common = CommonAncestor(previous, hovered);
  // Going from Panel/Row/Icon to Panel/List, Icon and then Row get exit, and List gets enter.
  for (GameObject* object = previous; object && object != common; object = object->Parent())
    Execute(object, pointer, &IPointerExitHandler::OnPointerExit);
  // Set between the two passes: exit handlers still see the old object here, enter handlers the
  // new one.
  pointer.pointerEnter = HandleOf(hovered);
  for (GameObject* object = hovered; object && object != common; object = object->Parent())
    Execute(object, pointer, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::HandleDown(int pointerId, const glm::vec2& position) {
  PointerEventData& pointer = pointers_[pointerId];
  // Clears what an earlier press with the same id may have left, so its drag and hover state
  // cannot leak into this one.
  pointer = PointerEventData{};
  pointer.pointerId = pointerId;
  pointer.position = pointer.pressPosition = position;
  pointer.referencePosition = CanvasScaler::ScreenToReference(Screen::Current(), position);
  pointer.pressed = true;
  pointer.eligibleForClick = true;

  GameObject* hit = Raycast(position);
  pointer.pointerCurrentRaycast = HandleOf(hit);
  pointer.rawPointerPress = HandleOf(hit);
  UpdateEnter(pointer, hit);
  GameObject* press = HandlerUpFrom<IPointerDownHandler>(hit);
  Execute(press, pointer, &IPointerDownHandler::OnPointerDown);
  // The click handler takes the press only when no down handler was found; HandleUp needs some
  // press object to compare with the release.
  if (!press) press = HandlerUpFrom<IPointerClickHandler>(hit);
  pointer.pointerPress = HandleOf(press);
  // Chosen once at the press, so the drag stays with this object even when the pointer leaves it.
  pointer.pointerDrag = HandleOf(HandlerUpFrom<IDragHandler>(hit));
}

void EventSystem::MoveTo(PointerEventData& pointer, const glm::vec2& position) {
  // The scene may have changed under a pointer that stands still: always look again.
  GameObject* hit = Raycast(position);
  pointer.pointerCurrentRaycast = HandleOf(hit);
  UpdateEnter(pointer, hit);
  // Must be taken before the stored position is overwritten below.
  pointer.delta = position - pointer.position;
  if (pointer.delta == glm::vec2(0.0f)) return;
  pointer.position = position;
  pointer.referencePosition = CanvasScaler::ScreenToReference(Screen::Current(), position);

  GameObject* drag = pointer.pointerDrag.Get();
  if (!drag) return;
  // Measured from the press point, so small steps add up: with a threshold of 10, moves to 4, 8
  // and 12 pixels away begin the drag on the third. Without a drag object this is not reached, and
  // a long move can still end in a click.
  if (!pointer.dragging && glm::length(position - pointer.pressPosition) >= dragThreshold_) {
    pointer.dragging = true;
    pointer.eligibleForClick = false;
    Execute(drag, pointer, &IBeginDragHandler::OnBeginDrag);
    // The press belongs to someone else than the drag: it ends here, as the toolkit does.
    if (GameObject* press = pointer.pointerPress.Get(); press && press != drag) {
      Execute(press, pointer, &IPointerUpHandler::OnPointerUp);
      // Keeps HandleUp from sending this object a second OnPointerUp.
      pointer.pointerPress.Reset();
    }
  }
  // The move that begins a drag also delivers its first OnDrag.
  if (pointer.dragging) Execute(drag, pointer, &IDragHandler::OnDrag);
}

void EventSystem::HandleMove(int pointerId, const glm::vec2& position) {
  // Records exist only between press and release, so moves of an unpressed pointer are ignored.
  auto it = pointers_.find(pointerId);
  if (it != pointers_.end()) MoveTo(it->second, position);
}

void EventSystem::HandleUp(int pointerId, const glm::vec2& position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerEventData& pointer = it->second;
  // A release at a new position counts as a move first, so it can itself begin a drag and rule out
  // the click.
  MoveTo(pointer, position);
  pointer.pressed = false;
  GameObject* press = pointer.pointerPress.Get();
  Execute(press, pointer, &IPointerUpHandler::OnPointerUp);
  // Searched from what lies under the release. If the press went to a down handler on a child
  // while the click handler sits on its parent, the two objects differ and no click follows.
  GameObject* clickHandler =
      HandlerUpFrom<IPointerClickHandler>(pointer.pointerCurrentRaycast.Get());
  if (press && press == clickHandler && pointer.eligibleForClick)
    Execute(press, pointer, &IPointerClickHandler::OnPointerClick);
  // `dragging` stays true through the up and end-drag calls and is cleared before the exit calls.
  if (pointer.dragging) Execute(pointer.pointerDrag.Get(), pointer, &IEndDragHandler::OnEndDrag);
  pointer.dragging = false;
  // With nothing hovered there is no shared ancestor, so the whole chain up to the root gets exit.
  UpdateEnter(pointer, nullptr);
  // Comes last because `pointer` refers into the erased entry.
  pointers_.erase(it);
}

void EventSystem::HandleScroll(const glm::vec2& position, const glm::vec2& delta) {
  // A temporary record: the wheel leaves the presses and hovers in `pointers_` untouched.
  PointerEventData wheel;
  wheel.position = position;
  wheel.referencePosition = CanvasScaler::ScreenToReference(Screen::Current(), position);
  wheel.scrollDelta = delta;
  GameObject* hit = Raycast(position);
  wheel.pointerCurrentRaycast = HandleOf(hit);
  Execute(HandlerUpFrom<IScrollHandler>(hit), wheel, &IScrollHandler::OnScroll);
}

}  // namespace engine
