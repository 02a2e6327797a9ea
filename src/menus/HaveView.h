#pragma once

#include <memory>

#include "data/Entity_PictureConfig.h"
#include "data/GoodsData.h"
#include "platform/scene/Handle.h"

class HaveEntity;
class ShoppingView;

/// One owned ball style in the shop's list: its picture in its colour, and a delete button.
class HaveView {
 public:
  HaveView(HaveEntity& entity, const GoodsData::ColorSetting& style, ShoppingView& shop);
  /// Unbinds the delete button: the first entry outlives its views, which the shop remakes.
  ~HaveView();
  HaveView(const HaveView&) = delete;
  HaveView& operator=(const HaveView&) = delete;

  std::shared_ptr<Entity_PictureConfig> pictureConfig;
  /// The style shown.
  GoodsData::ColorSetting colorSetting;
  engine::Handle<HaveEntity> Entity;
  ShoppingView* shoppingView;

  /// Shows the style: its id on the entry, its picture tinted with its colour, the delete button
  /// unless it is style 0.
  void Initial();
  /// 删除: deletes the style; the selection falls back to style 0 when it was selected.
  void ShanChu();
};
