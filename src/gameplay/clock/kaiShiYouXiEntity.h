#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// On the start page shown after each level build and after a revive.
class kaiShiYouXiEntity : public engine::Behaviour {
 public:
  /// Starts play.
  engine::Handle<engine::Button> button;
  /// The level's name.
  engine::Handle<engine::Text> levelName;
};
