#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

/// The in-game HUD's editor-set references.
class GameUIEntity : public engine::Behaviour {
 public:
  /// Coin progress, drawn by its fill amount.
  engine::Handle<engine::Image> image;
  /// Number of coins taken.
  engine::Handle<engine::Text> text;
  /// Opens the pause page.
  engine::Handle<engine::Button> button;
  /// Control-mode toggle; its child named "Image" shows the mode icon.
  engine::Handle<engine::Button> button1;
  /// [0] joystick-mode icon, [1] tilt-mode icon.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  /// [0] the on-screen joystick.
  std::vector<engine::Handle<engine::GameObject>> gameObjects;
};
