#pragma once

#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

// Stand-in for the shop page, so that the menu's door opens somewhere until the shop is built.
// It shows its title and a close button, nothing more.

/// The stand-in page's editor-set references.
class PlaceholderPageEntity : public engine::Behaviour {
 public:
  /// 关闭: closes the page.
  engine::Handle<engine::Button> guanBi;
};

class ShoppingEntity : public PlaceholderPageEntity {};

/// Stand-in of the shop, which takes the main menu's place and gives it back on close.
class ShoppingView : public BaseActivityUI {
 protected:
  void OnCreated() override;
};
