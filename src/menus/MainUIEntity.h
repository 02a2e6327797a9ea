#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The main menu's editor-set references.
class MainUIEntity : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> title;
  std::vector<engine::Handle<engine::Button>> buttons;
};
