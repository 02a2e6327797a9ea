#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

/// One entry of the level list.
class ChooseLevelItemEntity : public engine::Behaviour {
 public:
  /// The level number.
  engine::Handle<engine::Text> text;
  /// The level's name.
  engine::Handle<engine::Text> levelName;
  /// 0 the entry's face, which carries its button; 1 the star badge.
  std::vector<engine::Handle<engine::Image>> images;
  /// 0 playable face, 1 normal face, 2..5 badges for 0..3 stars.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
};
