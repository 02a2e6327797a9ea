#pragma once

#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

// Stand-ins for the sign-in and shop pages, so that the menu's doors open somewhere
// until those pages are built. Each shows its title and a close button, nothing more.

/// The stand-in pages' editor-set references.
class PlaceholderPageEntity : public engine::Behaviour {
 public:
  /// 关闭: closes the page.
  engine::Handle<engine::Button> guanBi;
};

class SignInEntity : public PlaceholderPageEntity {};
class ShoppingEntity : public PlaceholderPageEntity {};

/// Stand-in of the daily sign-in page.
class SignInView : public BaseActivityUI {
 protected:
  void OnCreated() override;
};

/// Stand-in of the shop, which takes the main menu's place and gives it back on close.
class ShoppingView : public BaseActivityUI {
 protected:
  void OnCreated() override;
};
