#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// The root of a drawn UI tree. A root canvas (no canvas above it) covers the reference screen and
/// draws by its own sorting order; a nested canvas draws as part of the canvas above it unless it
/// overrides sorting, in which case it draws, and takes input, by its own order. Higher orders are
/// drawn above and receive pointer input first.
class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  /// The nearest canvas above this object (excluding this one), or nullptr.
  Canvas* ParentCanvas() const;
  bool IsRoot() const { return ParentCanvas() == nullptr; }
  /// Draws by its own order: a root canvas, or one that overrides sorting.
  bool SortsItself() const { return overrideSorting || IsRoot(); }
  /// The canvas whose order this one draws by.
  const Canvas& SortingCanvas() const;
  int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
};

}  // namespace engine
