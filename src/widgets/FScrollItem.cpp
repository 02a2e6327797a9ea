/*
 * Connects one object to the list that holds it. The list first hands over itself and an id; from
 * then on presses and releases here are passed on to it, and a release close to its press also
 * asks it to centre this item. When the list reports that the item has settled, an id looked up by
 * type name on the same object is published.
 */
#include "widgets/FScrollItem.h"

#include <any>
#include <cstdint>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "data/PlayerPrefsSaveKey.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "widgets/FScrollPage.h"

namespace FScrollPage {
namespace {

/// The `id` field of the component registered as `typeName` on `object`, if it carries one.
std::optional<std::int32_t> RegisteredId(const engine::GameObject& object,
                                         std::string_view typeName) {
  const engine::ComponentTypeInfo* type = engine::ComponentRegistry::Find(typeName);
  const engine::FieldBinding* field = type ? type->FindField("id") : nullptr;
  if (!field) return std::nullopt;
  for (const auto& component : object.Components()) {
    if (component->TypeName() != typeName) continue;
    nlohmann::json id = field->write(*component);
    // A matching component whose id is not an integer is passed over and the search goes on.
    if (id.is_number_integer()) return id.get<std::int32_t>();
  }
  return std::nullopt;
}

}  // namespace

void FScrollItem::OnScrollInit(FScrollPage& page, int itemID) {
  scrollPage = engine::HandleOf(page);
  ItemID = itemID;
}

void FScrollItem::OnScrollPitch() {
  const engine::GameObject& object = GetGameObject();
  if (std::optional<std::int32_t> id = RegisteredId(object, "HaveEntity"))
    PublishSubscribeSystem::Instance().Publish(PlayerPrefsSaveKey::SkinChanging, {*id});
  else if (std::optional<std::int32_t> id = RegisteredId(object, "StickerEntity"))
    PublishSubscribeSystem::Instance().Publish(PlayerPrefsSaveKey::MapChanging, {*id});
}

void FScrollItem::OnPointerDown(engine::PointerEventData& eventData) {
  // The test keeps a press the list already knows of from starting the drag a second time.
  if (FScrollPage* page = scrollPage.Get(); page && !page->GetIsScroll()) page->OnScrollDown();
  lastPointer = eventData.position;
}

void FScrollItem::OnPointerUp(engine::PointerEventData& eventData) {
  FScrollPage* page = scrollPage.Get();
  if (!page) return;
  if (page->GetIsScroll()) page->OnScrollUp();
  // Only the two end points count: from (100, 100) to (101, 101) is about 1.4 and a tap, to (103,
  // 100) is 3 and not.
  if (glm::distance(eventData.position, lastPointer) <= kTapDistance) {
    OnScrollClick();
    page->MoveToItemID(ItemID);
  }
}

}  // namespace FScrollPage
