#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Runtime;

/// The size of the screen (window or phone display) in pixels. Screen positions have their origin
/// at the lower-left corner with y growing upwards, as GL's viewport has; SDL reports y from the
/// top, so its positions become (x, height - y). Headless runs keep the default 1280x720; the
/// window updates it on resize. One per run: `Screen::Current()`.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  explicit Screen(Runtime& runtime);

  /// The screen of the current runtime.
  static Screen& Current();

  int Width() const { return width_; }
  int Height() const { return height_; }
  glm::vec2 Size() const { return {float(width_), float(height_)}; }
  /// Sizes below one pixel are taken as one pixel, so the UI scale never becomes zero.
  void SetSize(int width, int height);

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
