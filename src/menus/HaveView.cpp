/*
 * Ties one entry of the shop's list to one owned ball style. Building the view fills the entry and
 * binds its delete button; a press removes the style from GoodsData and makes the shop rebuild its
 * list. The view keeps its own copy of the style, so erasing the stored one leaves the id and
 * colour here intact.
 */
#include "menus/HaveView.h"

#include <algorithm>

#include "data/ConfigController.h"
#include "menus/HaveEntity.h"
#include "menus/ShoppingView.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Sprite.h"

HaveView::HaveView(HaveEntity& entity, const GoodsData::ColorSetting& style, ShoppingView& shop)
    : pictureConfig(ConfigController::Instance().PictureConfig),
      colorSetting(style),
      Entity(engine::HandleOf(entity)),
      shoppingView(&shop) {
  Initial();
  if (entity.button) entity.button->onClick.AddListener([this] { ShanChu(); });
}

HaveView::~HaveView() {
  if (Entity && Entity->button) Entity->button->onClick.RemoveAllListeners();
}

void HaveView::Initial() {
  HaveEntity* entity = Entity.Get();
  if (!entity) return;
  entity->id = colorSetting.id;
  // A missing table or row leaves the entry without a sprite, but the colour is still applied.
  if (entity->image) {
    const Entity_PictureConfig::Param* picture =
        pictureConfig ? FindRow(pictureConfig->param, colorSetting.picture) : nullptr;
    entity->image->sprite =
        picture ? engine::Runtime::Get().GetResources().Load<engine::Sprite>(picture->Route)
                : nullptr;
    entity->image->color = colorSetting.color;
  }
  // Set both ways, because a reused entry may have had its button hidden by style 0.
  if (entity->button) entity->button->GetGameObject().SetActive(colorSetting.id != 0);
}

void HaveView::ShanChu() {
  GoodsData& goods = GoodsData::Instance();
  if (!goods.colorSettings) return;
  const std::int32_t id = colorSetting.id;
  // Every style with this id goes, duplicates included.
  std::erase_if(*goods.colorSettings,
                [id](const GoodsData::ColorSetting& style) { return style.id == id; });
  // Settled before the rebuild, so the shop never sees a deleted style as the selected one.
  if (goods.skinChanging == id) goods.skinChanging = 0;
  // The shop rebuilds its entries, this one among them: nothing of this object is used after.
  shoppingView->Update_item();
}
