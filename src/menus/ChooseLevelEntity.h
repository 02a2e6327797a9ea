#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The level-select page's editor-set references.
class ChooseLevelEntity : public engine::Behaviour {
 public:
  /// 关闭: closes the page.
  engine::Handle<engine::Button> guanBi;
  /// Closes the unlock panel.
  engine::Handle<engine::Button> guanBi1;
  /// The entry placed in the list where the first level goes; the others are laid out from it.
  engine::Handle<engine::GameObject> item;
  /// 星星: the star total.
  engine::Handle<engine::Text> XinXin;
  /// 广告: opens the unlock panel.
  engine::Handle<engine::Button> guangGao;
  /// Unlocks the next level by a rewarded video.
  engine::Handle<engine::Button> guangGao1;
  /// The unlock panel.
  engine::Handle<engine::GameObject> guangGao_Go;
  /// Entries per row of the list.
  std::int32_t columns = 5;
  /// Distance from one entry to the next along a row (x) and down a column (y), reference pixels.
  glm::vec2 spacing{300.0f, 300.0f};
};
