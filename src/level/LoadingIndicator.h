#pragma once

#include "platform/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

/// The bar and percentage a player sees while a level builds: a canvas of its own above the pages,
/// which lets presses through and goes when the build ends.
class LoadingIndicator {
 public:
  ~LoadingIndicator();

  /// Shows (or moves) the bar at `share` of the records built, 0 … 1.
  void Show(float share);
  void Hide();
  bool Visible() const { return bool(canvas_); }

  /// Above the pop-up pages (4500), below adverts and toasts.
  static constexpr int kSortingOrder = 5000;
  static constexpr const char* kObjectName = "LoadingIndicator";

 private:
  engine::Handle<engine::GameObject> canvas_;
  engine::Handle<engine::Image> fill_;
  engine::Handle<engine::Text> label_;
};
