#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "widgets/FScrollPage.h"

/// The shop page's editor-set references.
class ShoppingEntity : public engine::Behaviour {
 public:
  /// 0 side-panel toggle, 1 open the colour box, 2 close the colour box, 3 close the shop,
  /// 4 cancel the purchase dialog, 5 confirm the purchase, 6 buy (opens the purchase dialog).
  std::vector<engine::Handle<engine::Button>> buttons;
  /// The first owned-style entry (a HaveEntity) in list 0; further entries are copies of it.
  engine::Handle<engine::GameObject> item;
  /// The first texture choice (a StickerEntity) in list 1; further choices are copies of it.
  engine::Handle<engine::GameObject> item_Sticker;
  /// 0 and 2 the two halves of the colour box, 1 the purchase dialog (with a child text "Text").
  std::vector<engine::Handle<engine::GameObject>> gameObjects;
  /// The side-panel toggle's icon: 0 while it moves to x 0, 1 while it moves to x 400.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  /// The shared ball material being edited.
  std::shared_ptr<engine::Material> material;
  /// 0 the colour picker's result.
  std::vector<engine::Handle<engine::Image>> images;
  /// 0 metallic, 1 smoothness.
  std::vector<engine::Handle<engine::Slider>> sliders;
  /// 0 the owned styles, 1 the texture choices.
  std::vector<engine::Handle<FScrollPage::FScrollPage>> fScrollPages;
  /// The coin balance shown on the page.
  engine::Handle<engine::Text> money;
};
