#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

/// Put on a UI button: a pointer click on it plays sound effect `i` through the audio service.
class ButtonAudio : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  /// The effect's audio id; −1 keeps the button silent.
  std::int32_t i = 1;

  void OnPointerClick(engine::PointerEventData& eventData) override;
};
