#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

/// Settings of a trigger area, made in its template. The game reads neither yet; level designers
/// fill them for the area's future use.
class TriggerEntity : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> gameObjects;
  std::int32_t time_interval = 0;
};
