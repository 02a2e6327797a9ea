#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

class ColorPickClick;

/// The colour picker: a vertical hue bar, a square whose horizontal axis runs from white to the
/// pure hue and whose vertical axis from full brightness down to black, and a result image that
/// shows the picked colour. The picker draws both pictures itself, at run time; each picture's
/// object carries a ColorPickClick, whose presses and drags the picker hears from the moment it
/// wakes. The square is redrawn in place on every hue pick.
class ColorPick : public engine::Behaviour {
 public:
  /// For each sixth of the hue range, the channel that varies (0 red, 1 green, 2 blue).
  static const std::array<std::int32_t, 6> hues;
  /// The base colour of each sixth.
  static const std::array<glm::vec4, 6> colors;
  /// The width of one sixth of the hue range.
  static const float c;

  /// The saturation and brightness square.
  engine::Handle<engine::Image> Saturation;
  /// The hue bar.
  engine::Handle<engine::Image> Hue;
  /// The result image.
  engine::Handle<engine::Image> Paint;
  /// Marker inside the square, placed relative to the square's centre.
  engine::Handle<engine::RectTransform> Point_Stauration;
  /// Marker on the bar, placed relative to the bar's centre.
  engine::Handle<engine::RectTransform> Point_Hue;
  /// The generated pictures; the picker owns them.
  std::shared_ptr<engine::Sprite> Saturation_Sprite;
  std::shared_ptr<engine::Sprite> Hue_Sprite;
  /// The hue now chosen.
  glm::u8vec4 currentHue{255, 0, 0, 255};
  /// Size in pixels of the square's picture.
  float sWidth = 200.0f;
  float sHeight = 200.0f;
  /// The picked point in the square, relative to its centre.
  glm::vec2 clickPoint{0.0f};

  /// The pure hue at `y` in 0..1 along the range: red, magenta, blue, cyan, green, yellow, red.
  static glm::vec4 GetHue(float y);
  /// `colour` whitened by 1 - x and darkened by y (x and y in 0..1): x = 0 white, x = 1 the
  /// colour itself, y = 1 black.
  static glm::vec4 GetSaturation(const glm::vec4& colour, float x, float y);

  /// Draws the hue bar's 50 x 50 picture.
  void UpdateHue();
  /// Draws the square's picture for currentHue.
  void UpdateStauration();
  /// Gives the result image the colour at clickPoint.
  void UpdateColor();
  /// A press or drag on the bar: picks the hue there and redraws the square.
  void OnHueClick(ColorPickClick& sender);
  /// A press or drag on the square: picks the point there, kept inside the square.
  void OnStaurationClick(ColorPickClick& sender);

  // See engine::Behaviour: listens to the two pictures' reporters.
  void Awake() override;
  // See engine::Behaviour: draws the square, then the bar.
  void Start() override;
};
