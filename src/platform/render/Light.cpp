/*
 * Finds the main light by walking the active objects; the callback cannot stop the walk, so after
 * the first hit it skips the rest.
 */
#include "platform/render/Light.h"

#include "platform/render/SceneQuery.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace engine {

Light* Light::Main() {
  Light* found = nullptr;
  ForEachActiveObject(Runtime::Get().GetScene(), [&](GameObject& object) {
    if (found) return;
    for (Light* light : object.GetComponents<Light>())
      if (light->Enabled()) {
        found = light;
        return;
      }
  });
  return found;
}

}  // namespace engine
