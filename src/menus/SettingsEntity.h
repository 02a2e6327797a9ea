#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

/// The settings page's editor-set references.
class SettingsEntity : public engine::Behaviour {
 public:
  /// 关闭: closes the page.
  engine::Handle<engine::Button> guanBi;
  /// [0] music toggle, [1] sound-effect toggle.
  std::vector<engine::Handle<engine::Button>> buttons;
  /// Marks: [0] music on, [1] music muted, [2] sound effects on, [3] sound effects muted.
  std::vector<engine::Handle<engine::GameObject>> gameObjects;
};
