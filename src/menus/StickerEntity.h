#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

/// A texture choice of the shop's colour box.
class StickerEntity : public engine::Behaviour {
 public:
  /// The choice's index in the picture table; the list publishes it when the choice is centred.
  std::int32_t id = 0;
  /// The picture.
  engine::Handle<engine::Image> image;
};
