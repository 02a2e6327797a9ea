#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

/// The pause page's editor-set references.
class SuspendEntity : public engine::Behaviour {
 public:
  /// 关闭: closes the page and resumes play.
  engine::Handle<engine::Button> guanBi;
  /// [0] music toggle, [1] sound-effect toggle, [2] restart, [3] back to menu.
  std::vector<engine::Handle<engine::Button>> buttons;
  /// Icons: [0] music on, [1] music off, [2] sound effects on, [3] sound effects off.
  std::vector<engine::Handle<engine::GameObject>> gameObjects;
};
