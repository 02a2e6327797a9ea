#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The language row of the settings page: the chosen language between two arrows that step
/// through the choices.
class LanguageChoiceEntity : public engine::Behaviour {
 public:
  engine::Handle<engine::Button> previous;
  engine::Handle<engine::Button> next;
  /// Shows the chosen language by its own name.
  engine::Handle<engine::Text> choice;
};
