#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

/// The failure page's editor-set references.
class OverEntity : public engine::Behaviour {
 public:
  /// [0] back to menu, [1] restart, [2] revive.
  std::vector<engine::Handle<engine::Button>> buttons;
};
