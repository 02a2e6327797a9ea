#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// Builds the full-screen canvases that stand in, on desktop, for what the phone's system draws
/// over the game (a toast, an advert). They are scene roots of their own, above every page layer.
class ScreenOverlay {
 public:
  /// Above the highest page layer (PopUp, 4500).
  static constexpr int kAdvertSortingOrder = 10000;
  /// A toast is drawn even over an advert, as the phone does.
  static constexpr int kToastSortingOrder = 10001;

  /// A root canvas object covering the screen. Only a canvas that `takesInput` receives presses
  /// (and keeps them from the pages below); a toast lets them through.
  static engine::GameObject& CreateCanvas(std::string name, int sortingOrder, bool takesInput);
  /// A UI object under `parent` whose pivot and anchor are both `anchor` (fractions of the
  /// parent), placed at `position` from it with `size`, in reference pixels.
  static engine::GameObject& CreateRect(std::string name, engine::GameObject& parent,
                                        glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  /// A UI object under `parent` that fills it.
  static engine::GameObject& CreateFill(std::string name, engine::GameObject& parent);
  /// A centred white text on `object`, which presses go through.
  static engine::Text& AddText(engine::GameObject& object, const std::string& text, int fontSize);
};
