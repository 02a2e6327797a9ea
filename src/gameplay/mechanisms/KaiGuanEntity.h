#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

/// 开关: settings of a switch piece, a trigger the ball rolls over, made in its template.
class KaiGuanEntity : public engine::Behaviour {
 public:
  /// The switch number: the piece toggles every switch group (KaiGuanKongZhiID) with this
  /// `kaiGuanID`.
  std::int32_t kaiGuanID = 0;
};
