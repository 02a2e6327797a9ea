#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class ColorPick;

namespace widgetstest {

/// Where the picker's areas sit on the reference screen: centres and sizes in reference units.
struct PickerLayout {
  glm::vec2 squareCentre{600, 540};
  glm::vec2 squareSize{200, 200};
  glm::vec2 barCentre{900, 540};
  glm::vec2 barSize{40, 400};
};

/// A colour picker under `canvas` as a layout makes one: the square and the bar each an image
/// with a reporter and a marker child, the result image beside them, every reference bound
/// before the picker wakes.
ColorPick& MakePicker(engine::Scene& scene, engine::GameObject& canvas,
                      const PickerLayout& layout = {});

}  // namespace widgetstest
