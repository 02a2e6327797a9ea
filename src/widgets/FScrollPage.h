#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/time/Routine.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}  // namespace engine

/// The paged scroll list: a row or column of item rectangles the player drags with a finger (or
/// the mouse, the first pointer), which glide on briefly after release and then always snap one
/// item to the centre with a springy ease-out. The centred item is drawn larger.
namespace FScrollPage {

class IFScrollItem;

/// The direction of a list.
enum class FSlideType {
  /// Items in a row, dragged along x; they go right.
  Horizontal = 0,
  /// Items in a column, dragged along y; they go down.
  Vertical = 1,
};

/// One item of a list. Positions are anchored positions inside the list's Content, where (0, 0)
/// is the centre.
struct FScollObject {
  FScollObject(engine::Handle<engine::RectTransform> rectangle, int id, glm::vec2 position,
               glm::vec2 lastPosition);

  engine::Handle<engine::RectTransform> rectTransform;
  /// The item's index among the children of Content.
  int countID;
  /// Target position of the current move.
  glm::vec2 postion;
  /// Position at the start of the current move.
  glm::vec2 lastpostion;
};

/// The list widget. Its object carries a graphic over the list's area (it may be transparent) so
/// presses between the items reach it; the items are the children of `Content`, each usually with
/// an FScrollItem. `Init` lays them out; moves and the glide are routines of this behaviour.
///
/// Frame-rate note: the drag step and the glide work per frame, as the list always has, so the
/// list's feel (not any play) depends a little on the frame rate.
class FScrollPage : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler,
                    public engine::IScrollHandler {
 public:
  /// Seconds a snap move takes, and the longest glide after a release.
  static constexpr float kMoveSeconds = 0.35f;
  /// Largest drag step per frame along each axis, in screen units.
  static constexpr float kMaxDragStep = 60.0f;

  /// Calls Init(0) when the widget starts.
  bool IsAutoInit = true;
  /// Parent of the item rectangles.
  engine::Handle<engine::RectTransform> Content;
  /// Gap between neighbouring items (x used when horizontal, y when vertical).
  glm::vec2 Margin{0.0f};
  /// Size given to every item rectangle.
  glm::vec2 ScrollSize{100.0f};
  FSlideType SlideType = FSlideType::Horizontal;
  /// Larger values give smaller drag steps and shorter glides.
  float SlideCoefficient = 0.5f;
  /// Extra scale of the item at the exact centre: its scale there is 1 + PicthScale.
  float PicthScale = 0.2f;
  /// The items, in layout order.
  std::vector<FScollObject> ScollList;

  /// Lays the children of Content out and moves item `defultID` to the centre.
  void Init(int defultID);
  /// Stops a move that still runs and moves item `itemCount` to the centre.
  void MoveToItemID(int itemCount);
  /// A press: the items follow the first pointer; every glide and move stops. A list without
  /// items ignores it.
  void OnScrollDown();
  /// A release: the glide starts, then the snap to the nearest item. A list without items
  /// ignores it.
  void OnScrollUp();
  /// Sets every item's move ends (postion, lastpostion) to where it is now.
  void UpdataPostion();
  /// Sets one item's scale from its distance to the centre: 1 + PicthScale at the centre, 1 from
  /// one item spacing away on.
  void sizeUpdata(FScollObject& item) const;

  /// The back ease-out curve with overshoot 1.70158, from b at t = 0 to b + c at t = d.
  static float BackEaseOut(float t, float b, float c, float d);
  /// The move's progress at `timeScale` (elapsed / duration, clamped to [0, 1]): rises past 1 to
  /// about 1.1 near 0.58 and settles at 1.
  static float getProgress(float timeScale);

  /// Id of the item that last settled at the centre; -1 right after Init.
  int GetNowItemID() const { return NowItemID; }
  /// A pointer is held down on the list or one of its items.
  bool GetIsScroll() const { return isScroll; }

  // See engine::Behaviour: Init(0) when IsAutoInit.
  void Start() override;
  // See engine::Behaviour: moves the items with the first pointer while pressed.
  void Update() override;
  // See engine::Behaviour: a hidden list lets go of the pointer, whose release it will not hear.
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  /// The mouse wheel over the list steps one item: back when turned away from the player (up),
  /// on when turned toward them.
  void OnScroll(engine::PointerEventData& eventData) override;

 private:
  /// Moves every item by one drag step of `delta` (clamped per axis).
  void MoveScrollItem(glm::vec2 delta);
  /// The first pointer's movement since the last frame; nothing while no pointer is down.
  std::optional<glm::vec2> FirstPointerMovement();
  engine::Routine Glide();
  engine::Routine moveToItem(int itemID);
  /// The list's spacing along its direction: ScrollSize + Margin.
  float Spacing() const;

  bool isScroll = false;
  /// The drag step of the current frame; during a glide the decaying step.
  glm::vec2 moveVector{0.0f};
  int NowItemID = -1;
  /// The id the latest move heads for: the wheel steps on from there.
  int moveTarget_ = -1;
  engine::Routine glide_;
  engine::Routine move_;
  /// Where the first pointer was at the last frame, if one was down.
  std::optional<glm::vec2> lastPointer_;
  int lastPointerId_ = -1;
};

}  // namespace FScrollPage
