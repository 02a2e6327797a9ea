#pragma once

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Scene;

/// One graphic in the order the UI is drawn.
struct UiDrawItem {
  Graphic* graphic;
  /// The canvas whose sorting order it draws by.
  const Canvas* sortingCanvas;
  int sortingOrder;
  /// Its sorting canvas carries an enabled GraphicRaycaster.
  bool receivesInput;
};

/// The drawn graphics of the scene from the bottom up: sorting canvases by ascending order (equal
/// orders in scene order), and within one, depth-first in child order (later siblings on top).
/// Only enabled graphics on active objects with a RectTransform under an enabled canvas are drawn.
/// The renderer draws this list and the event system raycasts it from the end; pointers into it
/// are valid until the scene next changes.
std::vector<UiDrawItem> CollectUiDrawOrder(const Scene& scene);

}  // namespace engine
