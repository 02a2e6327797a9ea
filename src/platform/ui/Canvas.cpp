/*
 * Climbs the object tree to find which canvas decides the order.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/GameObject.h"

namespace engine {

Canvas* Canvas::ParentCanvas() const {
  for (GameObject* above = GetGameObject().Parent(); above; above = above->Parent())
    if (Canvas* canvas = above->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

const Canvas& Canvas::SortingCanvas() const {
  // A root canvas sorts itself, so the climb ends before ParentCanvas can give null.
  const Canvas* canvas = this;
  while (!canvas->SortsItself()) canvas = canvas->ParentCanvas();
  return *canvas;
}

}  // namespace engine
