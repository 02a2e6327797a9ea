#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The main menu's editor-set references.
class MainUIEntity : public engine::Behaviour {
 public:
  /// 0 sign-in, 1 shop, 2 help, 3 settings, 4 level select, 5 lucky draw.
  std::vector<engine::Handle<engine::Button>> buttons;
  /// The coin balance.
  engine::Handle<engine::Text> money;
};
