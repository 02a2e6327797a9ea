#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PageSwipe;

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
  /// Entries per row of a page.
  std::int32_t columns = 5;
  /// Entries on one page; the list shows one page at a time.
  std::int32_t perPage = 10;
  /// Distance from one entry to the next along a row (x) and down a column (y), reference pixels.
  glm::vec2 spacing{300.0f, 300.0f};
  /// The list's area, which turns the pages on a drag, the arrow keys and a gamepad.
  engine::Handle<PageSwipe> swipe;
  /// Turn to the previous and to the next page.
  engine::Handle<engine::Button> previous;
  engine::Handle<engine::Button> next;
  /// The mark of one page in the row of page marks; one copy is placed per page.
  engine::Handle<engine::Image> pageMark;
  /// Colours of the current page's mark and of the others.
  glm::vec4 markOn{1.0f};
  glm::vec4 markOff{1.0f, 1.0f, 1.0f, 0.35f};
};
