#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

/// On the clock display of a level's in-game screen.
class GameTimeEntity : public engine::Behaviour {
 public:
  /// Shows the play time as minutes and seconds.
  engine::Handle<engine::Text> text;
};
