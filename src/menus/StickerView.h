#pragma once

#include <cstdint>
#include <memory>

#include "data/Entity_PictureConfig.h"
#include "platform/scene/Handle.h"

class StickerEntity;

/// One texture choice in the shop's colour box.
class StickerView {
 public:
  StickerView(StickerEntity& entity, std::int32_t i);

  std::shared_ptr<Entity_PictureConfig> pictureConfig;
  /// The choice's index in the picture table.
  std::int32_t id;
  engine::Handle<StickerEntity> Entity;

  /// Shows the choice's picture; the "-1" choice keeps the picture its template carries.
  void Initial();
};
