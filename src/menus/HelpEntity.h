#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

/// The help page's editor-set references.
class HelpEntity : public engine::Behaviour {
 public:
  /// 关闭: closes the page.
  engine::Handle<engine::Button> guanBi;
  /// [0] holder of the normal help picture, [1] the zoom panel, holder of the zoomed picture.
  std::vector<engine::Handle<engine::GameObject>> gameObjects;
  /// [0] zoom in, [1] zoom out.
  std::vector<engine::Handle<engine::Button>> buttons;
};
