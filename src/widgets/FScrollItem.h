#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "widgets/IFScrollItem.h"

namespace FScrollPage {

/// The behaviour of a list item: a press on it drags the list, a tap brings it to the centre,
/// and when it settles there it tells the shop which style ("SkinChanging") or texture
/// ("MapChanging") it stands for. The widgets sit below the shop, so the item finds the shop's
/// HaveEntity or StickerEntity on its object by registered type name and reads its `id` field.
class FScrollItem : public engine::Behaviour,
                    public IFScrollItem,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  /// Farthest a pointer may move between press and release, in screen units, for a tap.
  static constexpr float kTapDistance = 2.0f;

  /// The item's id in its list, set by OnScrollInit.
  int ItemID = 0;

  // See IFScrollItem: remembers the list and the id.
  void OnScrollInit(FScrollPage& page, int itemID) override;
  // See IFScrollItem: nothing here.
  void OnScrollClick() override {}
  /// Publishes "SkinChanging" with the HaveEntity's id when the object carries one, else
  /// "MapChanging" with the StickerEntity's id; otherwise nothing.
  void OnScrollPitch() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  engine::Handle<FScrollPage> scrollPage;
  /// The pointer's screen position at the last press.
  glm::vec2 lastPointer{0.0f};
};

}  // namespace FScrollPage
