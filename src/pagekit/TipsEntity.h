#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

/// The short-message page's editor-set references.
class TipsEntity : public engine::Behaviour {
 public:
  /// The message box; laid out in the template, the logic does not touch it.
  engine::Handle<engine::GameObject> root;
  /// The message shown.
  engine::Handle<engine::Text> t;
};
