#pragma once

#include "platform/scene/Component.h"

/// Localises the text elements of its object's tree once, when the object first starts.
class Language : public engine::Behaviour {
 public:
  void Start() override;
};
