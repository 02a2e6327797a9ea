/*
 * Flattens the scene's UI into one list of graphics from the bottom up. CollectUiDrawOrder walks
 * the roots with Visit, which files graphics under the canvas that sorts them, then orders those
 * groups by sortingOrder and joins them.
 */
#include "platform/ui/UiDrawOrder.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"

namespace engine {
namespace {

struct SortGroup {
  const Canvas* canvas;
  bool receivesInput;
  std::vector<Graphic*> graphics;
};

// `group` is the index of the nearest sorting canvas above, or -1 while there is none. It is an
// index, not a reference, because push_back may move the elements.
void Visit(const GameObject& object, int group, std::vector<SortGroup>& groups) {
  if (!object.ActiveSelf()) return;
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    // Returning here hides the whole subtree, nested canvases included.
    if (!canvas->Enabled()) return;
    if (canvas->SortsItself()) {
      const auto* raycaster = object.GetComponent<GraphicRaycaster>();
      groups.push_back({canvas, raycaster && raycaster->Enabled(), {}});
      group = int(groups.size()) - 1;
    }
  }
  if (group >= 0) {
    for (Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->Enabled() && graphic->GetRectTransform())
        groups[std::size_t(group)].graphics.push_back(graphic);
  }
  for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), group, groups);
}

}  // namespace

std::vector<UiDrawItem> CollectUiDrawOrder(const Scene& scene) {
  std::vector<SortGroup> groups;
  for (const auto& root : scene.Roots()) Visit(*root, -1, groups);
  // The sort must be stable: orders 0, 5, 0 come out as first, third, second canvas.
  std::stable_sort(groups.begin(), groups.end(), [](const SortGroup& a, const SortGroup& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  std::vector<UiDrawItem> items;
  for (const SortGroup& group : groups)
    for (Graphic* graphic : group.graphics)
      items.push_back({graphic, group.canvas, group.canvas->sortingOrder, group.receivesInput});
  return items;
}

}  // namespace engine
