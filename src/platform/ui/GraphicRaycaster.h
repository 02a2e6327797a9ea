#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Marks a canvas that takes pointer input: the event system raycasts the graphics of a sorting
/// canvas only when that canvas carries an enabled GraphicRaycaster.
class GraphicRaycaster : public Behaviour {};

}  // namespace engine
