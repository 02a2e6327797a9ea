#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

/// 开关: settings of a switch piece, a trigger the ball rolls over, made in its template.
class KaiGuanEntity : public engine::Behaviour {
 public:
  /// The switch number: the piece toggles every switch group (KaiGuanKongZhiID) with this
  /// `kaiGuanID`.
  std::int32_t kaiGuanID = 0;
  /// What the piece shows while it has been rolled over an even number of times (its groups as
  /// the level began), and an odd number of times (switched over); either may be empty.
  engine::Handle<engine::GameObject> offLook;
  engine::Handle<engine::GameObject> onLook;
};
