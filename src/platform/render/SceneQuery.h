#pragma once

#include <functional>

namespace engine {

class GameObject;
class Scene;

/// Visits every object that is active in the hierarchy, parents before children, in scene order.
/// The callback must not add or remove objects.
void ForEachActiveObject(const Scene& scene, const std::function<void(GameObject&)>& visit);

}  // namespace engine
