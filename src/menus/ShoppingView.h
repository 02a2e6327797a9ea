#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Entity_PictureConfig.h"
#include "framework/ui/BaseActivityUI.h"
#include "menus/HaveView.h"
#include "menus/StickerView.h"
#include "platform/scene/Handle.h"

class ShoppingEntity;

/// The shop: the owned ball styles (select by centring, delete any but style 0), and a colour box
/// that composes a new style on the live ball material (colour, texture, smoothness, metallic)
/// and buys it for `jiaGe` coins. It takes the main menu's place and gives it back on close.
class ShoppingView : public BaseActivityUI {
 public:
  /// The price a style costs.
  static constexpr std::int32_t kPrice = 50;
  /// Copies of the first owned-style entry and of the first texture choice come from these.
  static constexpr const char* kHaveTemplate = "Prefabs/UI/ShoppingHave";
  static constexpr const char* kStickerTemplate = "Prefabs/UI/ShoppingSticker";

  engine::Handle<ShoppingEntity> Entity;
  /// 价格: the price of a style.
  std::int32_t jiaGe = kPrice;
  /// One per owned style, in the goods record's order.
  std::vector<std::unique_ptr<HaveView>> haveViews;
  /// One per picture-table row, in table order.
  std::vector<std::unique_ptr<StickerView>> stickerViews;
  std::shared_ptr<Entity_PictureConfig> pictureConfig;
  /// The picture id of the texture being previewed on the ball.
  std::int32_t skinId = 0;

  /// 平滑: the ball's smoothness ("_Glossiness").
  void Pinghua(float value);
  /// 金属: the ball's "_Metallic".
  void JinShu(float value);
  /// 球修改: the ball takes the colour picker's result; on "ColorChanging".
  void QiuXiuGai();
  /// Selects style `i`; on "SkinChanging" from the owned-style list.
  void SkinChanging(std::int32_t i);
  /// Previews texture choice `i` on the ball; on "MapChanging" from the texture list.
  void MapChanging(std::int32_t i);
  /// Puts the selected style on the ball material, dropping edits that were not bought.
  void Reset();
  /// Sets the sliders (and the texture list, while it is shown) from the ball material.
  void Reset1();
  /// Rebuilds the owned-style list after a purchase or a deletion.
  void Update_item();
  /// 购买2: opens the purchase dialog with the price.
  void GouMai2();
  /// 购买: confirms the purchase; text 23 and no change when the coins do not cover the price.
  void GouMai();
  /// 购买1: stores the ball material as a new style with a fresh id and selects it.
  void GouMai1();
  /// 关1: cancels the purchase dialog.
  void Guan1();
  /// 颜色框: opens the colour box.
  void YanSeKuan();
  /// Closes the colour box.
  void YanSeKuanOV();
  /// 关: closes the shop and shows the main menu.
  void Guan();
  /// 关开: slides the side panel out or back; nothing while it moves.
  void GuanKai();

  /// Esc closes what is open innermost: the purchase dialog, else the colour box, else the shop.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;

 private:
  /// Makes the owned-style entries: entry 0 on the placed `item`, the rest copies beside it.
  void BuildHaveViews();
  /// Makes one texture choice per picture-table row the same way, on `item_Sticker`.
  void BuildStickerViews();
  /// Lays the owned-style list out and centres the selected style.
  void ShowOwnedList();
  /// Centres the selected style's picture in the texture list, while the list is shown.
  void ScrollTextures();
  void MoneyUpdate();
  /// The late loop that hides list items scrolled out of their list's rectangle.
  std::string ClipLoopId() const;
};
