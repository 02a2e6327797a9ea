#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

/// An entry of the shop's list of owned ball styles.
class HaveEntity : public engine::Behaviour {
 public:
  /// The style's picture, tinted with its colour.
  engine::Handle<engine::Image> image;
  /// Deletes the style; hidden on style 0, which cannot be deleted.
  engine::Handle<engine::Button> button;
  /// The id of the style shown; the list publishes it when the entry is centred.
  std::int32_t id = 0;
};
