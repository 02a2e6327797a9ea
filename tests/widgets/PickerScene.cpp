/*
 * Builds the picker's object tree in code for tests. MakePicker creates a root that covers the
 * canvas, hangs the square, the bar and the result image under it, then binds them and their
 * markers to a ColorPick on the root. The root stays inactive throughout the build and is switched
 * on last.
 */
#include "PickerScene.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "widgets/ColorPick.h"
#include "widgets/ColorPickClick.h"

namespace widgetstest {
namespace {

/// A rectangle placed from the lower-left of its parent (which fills the reference screen) with
/// its pivot at its centre.
engine::RectTransform& MakeArea(engine::Scene& scene, const std::string& name,
                                engine::GameObject& parent, glm::vec2 centre, glm::vec2 size) {
  engine::GameObject& object = scene.CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin(glm::vec2(0.0f));
  rect.SetAnchorMax(glm::vec2(0.0f));
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(centre);
  return rect;
}

engine::Image& MakePictureArea(engine::Scene& scene, const std::string& name,
                               engine::GameObject& parent, glm::vec2 centre, glm::vec2 size) {
  engine::GameObject& area = MakeArea(scene, name, parent, centre, size).GetGameObject();
  area.AddComponent<ColorPickClick>();
  return area.AddComponent<engine::Image>();
}

// The marker is a child of its area, so its image must not take raycasts: a press landing on it
// would otherwise hit the marker instead of the area.
engine::RectTransform& MakeMarker(engine::Scene& scene, engine::GameObject& area) {
  engine::GameObject& marker = scene.CreateObject("Point", &area);
  auto& rect = marker.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta({12, 12});
  marker.AddComponent<engine::Image>().raycastTarget = false;
  return rect;
}

}  // namespace

ColorPick& MakePicker(engine::Scene& scene, engine::GameObject& canvas,
                      const PickerLayout& layout) {
  engine::GameObject& root = scene.CreateObject("ColorPicker", &canvas);
  auto& whole = root.AddComponent<engine::RectTransform>();
  // Stretching over the whole canvas puts the root's lower-left corner on the canvas's, which the
  // layout's centres are measured from.
  whole.SetAnchorMin(glm::vec2(0.0f));
  whole.SetAnchorMax(glm::vec2(1.0f));
  whole.SetSizeDelta(glm::vec2(0.0f));
  // Must come before ColorPick is added, so that the picker wakes at SetActive(true) with its five
  // references already bound.
  root.SetActive(false);
  engine::Image& square =
      MakePictureArea(scene, "Saturation", root, layout.squareCentre, layout.squareSize);
  engine::Image& bar = MakePictureArea(scene, "Hue", root, layout.barCentre, layout.barSize);
  // With the default layout the centre is (900 + 40 + 60, 540) = (1000, 540), 50 units clear of
  // the bar's right edge at 920.
  engine::GameObject& paint =
      MakeArea(scene, "Paint", root, layout.barCentre + glm::vec2(layout.barSize.x + 60, 0),
               {60, 60})
          .GetGameObject();
  auto& picker = root.AddComponent<ColorPick>();
  picker.Saturation = engine::HandleOf(square);
  picker.Hue = engine::HandleOf(bar);
  picker.Paint = engine::HandleOf(paint.AddComponent<engine::Image>());
  picker.Point_Stauration = engine::HandleOf(MakeMarker(scene, square.GetGameObject()));
  picker.Point_Hue = engine::HandleOf(MakeMarker(scene, bar.GetGameObject()));
  root.SetActive(true);
  return picker;
}

}  // namespace widgetstest
