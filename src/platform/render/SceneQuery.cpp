/*
 * Walks the scene's object trees depth first, calling back on active objects.
 */
#include "platform/render/SceneQuery.h"

#include "platform/scene/Scene.h"

namespace engine {
namespace {

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
  // Returning here skips the whole subtree, whatever the children's own flags say.
  if (!object.ActiveSelf()) return;
  visit(object);
  for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), visit);
}

}  // namespace

void ForEachActiveObject(const Scene& scene, const std::function<void(GameObject&)>& visit) {
  for (const auto& root : scene.Roots()) Visit(*root, visit);
}

}  // namespace engine
