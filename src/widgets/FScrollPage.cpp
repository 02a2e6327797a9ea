/*
 * Lays the children of Content out in a line and moves them all together, so that one ends at the
 * centre. A press sets isScroll and stops the routines, and Update then shifts the items by the
 * pointer's movement each frame. The release starts Glide, which lets the last step decay, picks
 * the nearest item and hands over to moveToItem through MoveToItemID. Dragging and gliding change
 * only the rectangles, so the stored move ends must be refreshed with UpdataPostion before a new
 * move is worked out from them.
 */
#include "widgets/FScrollPage.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "widgets/IFScrollItem.h"

namespace FScrollPage {
namespace {

float FrameSeconds() {
  return engine::Runtime::Get().GetClock().DeltaTime();
}

IFScrollItem* ScrollItemOf(const engine::GameObject& object) {
  for (const auto& component : object.Components())
    if (auto* item = dynamic_cast<IFScrollItem*>(component.get())) return item;
  return nullptr;
}

glm::vec2 PositionOf(const FScollObject& item) {
  engine::RectTransform* rect = item.rectTransform.Get();
  return rect ? rect->AnchoredPosition() : glm::vec2(0.0f);
}

void PlaceAt(const FScollObject& item, glm::vec2 position) {
  if (engine::RectTransform* rect = item.rectTransform.Get()) rect->SetAnchoredPosition(position);
}

}  // namespace

FScollObject::FScollObject(engine::Handle<engine::RectTransform> rectangle, int id,
                           glm::vec2 position, glm::vec2 lastPosition)
    : rectTransform(std::move(rectangle)),
      countID(id),
      postion(position),
      lastpostion(lastPosition) {}

void FScrollPage::Start() {
  if (IsAutoInit) Init(0);
}

void FScrollPage::Init(int defultID) {
  // Cleared before Content is checked, so without a Content the list is empty and presses,
  // releases and the wheel are ignored.
  ScollList.clear();
  engine::RectTransform* content = Content.Get();
  if (!content) return;
  content->SetAnchorMin({0.5f, 0.5f});
  content->SetAnchorMax({0.5f, 0.5f});
  content->SetPivot({0.5f, 0.5f});
  content->SetAnchoredPosition({0.0f, 0.0f});

  engine::GameObject& parent = content->GetGameObject();
  for (int i = 0; i < parent.ChildCount(); ++i) {
    engine::GameObject& child = parent.Child(i);
    if (IFScrollItem* item = ScrollItemOf(child)) item->OnScrollInit(*this, i);
    auto* rect = dynamic_cast<engine::RectTransform*>(&child.GetTransform());
    // A child without a rectangle is left out but still uses up its index, so ids can have gaps
    // and its place stays empty.
    if (!rect) continue;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(ScrollSize);
    // With a size of 100 and a margin of 10, items stand at x = 0, 110, 220 in a row, or at y = 0,
    // -110, -220 in a column.
    glm::vec2 position = SlideType == FSlideType::Horizontal
                             ? glm::vec2((ScrollSize.x + Margin.x) * float(i), 0.0f)
                             : glm::vec2(0.0f, -(ScrollSize.y + Margin.y) * float(i));
    rect->SetAnchoredPosition(position);
    ScollList.emplace_back(engine::HandleOf(*rect), i, position, position);
    sizeUpdata(ScollList.back());
  }
  if (ScollList.empty()) return;
  // No child has the id -1, so the first item to settle is announced even if it was also the
  // centred one before this call.
  NowItemID = -1;
  MoveToItemID(defultID);
}

void FScrollPage::MoveToItemID(int itemCount) {
  if (move_.Valid() && !move_.Done()) {
    StopRoutine(move_);
    // The new move starts where the stopped one left the items, rather than jumping back to where
    // that one began with its offset still added to the targets.
    UpdataPostion();
  }
  // Set as the move begins, while NowItemID changes only at its end, so quick wheel turns add up.
  moveTarget_ = itemCount;
  move_ = moveToItem(itemCount);
  StartRoutine(move_);
}

void FScrollPage::OnScrollDown() {
  if (ScollList.empty()) return;
  isScroll = true;
  StopAllRoutines();
  // A press released without movement then leaves nothing to glide, and Glide goes straight to the
  // snap.
  moveVector = glm::vec2(0.0f);
}

void FScrollPage::OnScrollUp() {
  if (ScollList.empty()) return;
  isScroll = false;
  glide_ = Glide();
  StartRoutine(glide_);
}

void FScrollPage::UpdataPostion() {
  for (FScollObject& item : ScollList) item.postion = item.lastpostion = PositionOf(item);
}

float FScrollPage::Spacing() const {
  return SlideType == FSlideType::Horizontal ? ScrollSize.x + Margin.x : ScrollSize.y + Margin.y;
}

void FScrollPage::sizeUpdata(FScollObject& item) const {
  engine::RectTransform* rect = item.rectTransform.Get();
  if (!rect) return;
  float distance = glm::length(rect->AnchoredPosition());
  float spacing = Spacing();
  // Items stacked on one spot (no spacing) are either at the centre or away from it.
  float r = spacing > 0.0f ? std::min(distance / spacing, 1.0f) : (distance > 0.0f ? 1.0f : 0.0f);
  // With a spacing of 110 and PicthScale 0.2, an item 55 from the centre has r = 0.5 and scale
  // 1.1.
  float s = 1.0f + PicthScale * (1.0f - r);
  rect->SetLocalScale({s, s, 0.0f});
}

float FScrollPage::BackEaseOut(float t, float b, float c, float d) {
  constexpr float kOvershoot = 1.70158f;
  // u runs from -1 to 0, which takes the bracket below from 0 to 1. Halfway, u = -0.5 gives about
  // 1.09, already past the end value.
  float u = t / d - 1.0f;
  return c * (u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f) + b;
}

float FScrollPage::getProgress(float timeScale) {
  return BackEaseOut(std::clamp(timeScale, 0.0f, 1.0f), 0.0f, 1.0f, 1.0f);
}

void FScrollPage::Update() {
  // Called even when the list is not pressed, so that lastPointer_ is current when a drag begins
  // and its first step is not a jump.
  std::optional<glm::vec2> movement = FirstPointerMovement();
  if (!isScroll) return;
  if (movement) moveVector = *movement;
  // The cross axis is zeroed in moveVector itself, as Glide later measures its length and goes on
  // from it.
  if (SlideType == FSlideType::Horizontal)
    moveVector.y = 0.0f;
  else
    moveVector.x = 0.0f;
  MoveScrollItem(moveVector);
}

void FScrollPage::OnDisable() {
  isScroll = false;
  moveVector = glm::vec2(0.0f);
  // Otherwise the pointer's travel while the list was disabled could count as one step afterwards.
  lastPointer_.reset();
}

std::optional<glm::vec2> FScrollPage::FirstPointerMovement() {
  const auto& pointers = engine::Runtime::Get().Service<engine::Input>().Pointers();
  if (pointers.empty()) {
    lastPointer_.reset();
    return std::nullopt;
  }
  // When the first pointer changes to another finger, the ids differ and the movement is zero, so
  // the list does not jump by the gap between them.
  const auto& [id, position] = *pointers.begin();
  // A pointer that has just come down has not moved yet.
  glm::vec2 movement =
      lastPointer_ && id == lastPointerId_ ? position - *lastPointer_ : glm::vec2(0.0f);
  lastPointer_ = position;
  lastPointerId_ = id;
  return movement;
}

void FScrollPage::MoveScrollItem(glm::vec2 delta) {
  if (delta == glm::vec2(0.0f)) return;
  delta = glm::clamp(delta, glm::vec2(-kMaxDragStep), glm::vec2(kMaxDragStep));
  // With SlideCoefficient 0.5 the first factor is 1.2: a movement of 10 gives 12, plus 10 times
  // the frame's seconds.
  glm::vec2 step = delta * 2.0f * (1.1f - SlideCoefficient) + delta * FrameSeconds();
  for (FScollObject& item : ScollList) {
    PlaceAt(item, PositionOf(item) + step);
    sizeUpdata(item);
  }
}

engine::Routine FScrollPage::Glide() {
  float glideTime = 0.0f;
  while (glm::length(moveVector) >= 0.5f && glideTime < kMoveSeconds) {
    MoveScrollItem(moveVector);
    // With SlideCoefficient 0.5 the factor is 0.825, so a step of 10 becomes 8.25 and then about
    // 6.8.
    moveVector *= 1.0f - (0.15f * SlideCoefficient + 0.1f);
    glideTime += FrameSeconds();
    co_await engine::NextFrame();
  }
  if (ScollList.empty()) co_return;
  // The nearest item to the centre; on equal distances the earlier one.
  const FScollObject* nearest = &ScollList.front();
  for (const FScollObject& item : ScollList)
    if (glm::length(PositionOf(item)) < glm::length(PositionOf(*nearest))) nearest = &item;
  int id = nearest->countID;
  // The drag and the glide have moved the rectangles away from the stored positions, and
  // moveToItem takes its offset from those.
  UpdataPostion();
  MoveToItemID(id);
}

engine::Routine FScrollPage::moveToItem(int itemID) {
  if (ScollList.empty()) co_return;
  // An id that no item has leaves m at 0, and the first item is centred.
  std::size_t m = 0;
  for (std::size_t i = 0; i < ScollList.size(); ++i)
    if (ScollList[i].countID == itemID) m = i;
  // The same offset goes to every item, which keeps the gaps: if the chosen one stands at x = 220,
  // all shift by -220 and it lands on 0.
  glm::vec2 v = -ScollList[m].lastpostion;
  for (FScollObject& item : ScollList) item.postion += v;

  float elapsed = 0.0f;
  // The loop ends only after a pass with elapsed above kMoveSeconds. getProgress clamps that pass
  // to exactly 1, so the items finish on their targets whatever the frame time.
  do {
    elapsed += FrameSeconds();
    float p = getProgress(elapsed / kMoveSeconds);
    for (FScollObject& item : ScollList) {
      PlaceAt(item, item.lastpostion + v * p);
      sizeUpdata(item);
    }
    co_await engine::NextFrame();
  } while (elapsed <= kMoveSeconds);

  // The list is settled before anyone hears of it, so an item's handler may start a move of its
  // own (or read NowItemID) and find the list in order.
  std::vector<engine::Handle<engine::GameObject>> settled;
  for (FScollObject& item : ScollList) {
    item.lastpostion = item.postion;
    engine::RectTransform* rect = item.rectTransform.Get();
    // An item that is already NowItemID is not announced again when the list snaps back to it.
    if (rect && item.countID != NowItemID && item.countID == itemID)
      settled.push_back(engine::HandleOf(rect->GetGameObject()));
  }
  NowItemID = itemID;
  for (const auto& object : settled)
    if (object)
      if (IFScrollItem* item = ScrollItemOf(*object)) item->OnScrollPitch();
  co_await engine::NextFrame();
}

void FScrollPage::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  // The press may already have reached the list through one of its items; the test makes the
  // second call do nothing.
  if (!isScroll) OnScrollDown();
}

void FScrollPage::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (isScroll) OnScrollUp();
}

void FScrollPage::OnPointerExit(engine::PointerEventData& /*eventData*/) {
  // Leaving the area ends the drag as a release does, and a release that follows finds isScroll
  // false and starts no second glide.
  if (isScroll) OnScrollUp();
}

void FScrollPage::OnScroll(engine::PointerEventData& eventData) {
  if (isScroll || ScollList.empty()) return;
  // A sideways turn counts only when there is no vertical one, with its sign reversed: a positive
  // x steps on, a positive y steps back.
  float turn = eventData.scrollDelta.y != 0.0f ? eventData.scrollDelta.y : -eventData.scrollDelta.x;
  if (turn == 0.0f) return;
  int last = ScollList.back().countID;
  // MoveToItemID stores whatever id it is given, so the start is brought into range first: with a
  // last id of 4, a target of 9 steps back to 3.
  int from = std::clamp(moveTarget_, 0, last);
  int to = std::clamp(from + (turn > 0.0f ? -1 : 1), 0, last);
  if (to != from) MoveToItemID(to);
}

}  // namespace FScrollPage
