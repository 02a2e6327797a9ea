#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

/// The lucky-draw page's editor-set references.
class LuckDrawEntity : public engine::Behaviour {
 public:
  /// 数据: the ten prize slots in wheel order; each carries an image and a child text "Text".
  std::vector<engine::Handle<engine::GameObject>> ShuJu;
  /// 0 highlighted slot, 1 highlighted slot 4 or 9, 2 normal slot, 3 normal slot 4 or 9.
  std::vector<std::shared_ptr<engine::Sprite>> image_Sprite;
  /// 定时器: frames per step while the highlight runs fast.
  std::int32_t DingShiQi_int = 2;
  /// 钱数: the coins of each slot, by slot.
  std::vector<std::int32_t> QianShu;
  /// 按键: 0 spin, 1 collect (in the prize dialog: its parent holds the dialog text "Text", its
  /// grandparent is the dialog), 2 close.
  std::vector<engine::Handle<engine::Button>> button_Anjian;
};
