#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

/// Turns the pages of a paged list: a horizontal drag (finger or mouse) over its area, the arrow
/// keys or A/D, and a gamepad's stick or pad. Its object carries a graphic over the list's area
/// (it may be transparent) so a drag that starts between the entries reaches it; a drag that
/// starts on an entry reaches it too and takes the press away from the entry.
class PageSwipe : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  /// How far a drag must go, in reference pixels, to turn the page when it is let go.
  float turnDistance = 160.0f;

  /// Asked to turn by one page: +1 to the next, -1 to the previous.
  std::function<void(int step)> onTurn;
  /// The drag's horizontal offset from where it began, in reference pixels, while it lasts; 0
  /// when it ends.
  std::function<void(float offset)> onDrag;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// How far the virtual stick must lean along x before it counts as a press.
  static constexpr float kStickPress = 0.5f;

  /// -1, 0 or +1: where the virtual stick leans along x now.
  static int StickLean();
  void Turn(int step);

  float dragStartX_ = 0.0f;
  bool dragging_ = false;
  /// The stick's last lean (-1, 0 or +1): a page turns when it first leans, not every frame.
  int stickLean_ = 0;
};
