#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

/// The completion page's editor-set references.
class CompleteEntity : public engine::Behaviour {
 public:
  /// [0] back to menu, [1] replay, [2] next level.
  std::vector<engine::Handle<engine::Button>> buttons;
  /// Shows the star grade.
  engine::Handle<engine::Image> image;
  /// The star grade pictures; the index is the number of stars, 0–3.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  /// [0] level number, [1] play time, [2] reward.
  std::vector<engine::Handle<engine::Text>> texts;
};
