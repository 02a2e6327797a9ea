/*
 * Ties one colour-box entry to its row of the picture table: the constructor stamps the index on
 * the entity, then puts the row's sprite on its image.
 */
#include "menus/StickerView.h"

#include "data/BallMaterial.h"
#include "data/ConfigController.h"
#include "menus/StickerEntity.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Sprite.h"

StickerView::StickerView(StickerEntity& entity, std::int32_t i)
    : pictureConfig(ConfigController::Instance().PictureConfig),
      id(i),
      Entity(engine::HandleOf(entity)) {
  entity.id = i;
  Initial();
}

void StickerView::Initial() {
  const Entity_PictureConfig::Param* picture =
      pictureConfig ? FindRow(pictureConfig->param, id) : nullptr;
  StickerEntity* entity = Entity.Get();
  // A missing table, row, entity or image also leaves the picture as it is.
  if (!picture || picture->Route == BallMaterial::kNoTexture || !entity || !entity->image) return;
  entity->image->sprite =
      engine::Runtime::Get().GetResources().Load<engine::Sprite>(picture->Route);
}
