/*
 * Builds small UI trees in code for tests. The constructor registers the UI component types, after
 * which MakeCanvas gives a canvas object to hang other objects under. MakeImage goes through
 * MakeRect, so both place their object the same way, by a rectangle measured from the parent's
 * lower-left corner.
 */
#include "tests/platform/ui/UiTestScene.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

namespace uitest {

UiTest::UiTest() {
  engine::RegisterUiComponents();
}

engine::GameObject& UiTest::MakeCanvas(const std::string& name, int sortingOrder, bool takesInput,
                                       engine::GameObject* parent) {
  engine::GameObject& object = Scene().CreateObject(name, parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // A nested canvas fills its parent, as the page layers do.
  rect.SetAnchorMin(glm::vec2(0.0f));
  rect.SetAnchorMax(glm::vec2(1.0f));
  rect.SetSizeDelta(glm::vec2(0.0f));
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  // Follows from the parent argument alone: a canvas made without a parent leaves the flag false.
  canvas.overrideSorting = parent != nullptr;
  if (takesInput) object.AddComponent<engine::GraphicRaycaster>();
  return object;
}

engine::GameObject& UiTest::MakeRect(const std::string& name, engine::GameObject& parent,
                                     const engine::Rect& rect) {
  engine::GameObject& object = Scene().CreateObject(name, &parent);
  auto& transform = object.AddComponent<engine::RectTransform>();
  // With anchors and pivot all at (0, 0), the size delta is the full size and the anchored
  // position is the lower-left corner. A rect with min (10, 20) and size (100, 50) covers x 10 to
  // 110 and y 20 to 70 of the parent.
  transform.SetAnchorMin(glm::vec2(0.0f));
  transform.SetAnchorMax(glm::vec2(0.0f));
  transform.SetPivot(glm::vec2(0.0f));
  transform.SetSizeDelta(rect.size);
  transform.SetAnchoredPosition(rect.min);
  return object;
}

engine::Image& UiTest::MakeImage(const std::string& name, engine::GameObject& parent,
                                 const engine::Rect& rect) {
  return MakeRect(name, parent, rect).AddComponent<engine::Image>();
}

engine::RectTransform& UiTest::RectOf(engine::GameObject& object) {
  // The cast is unchecked, so the object must already have a RectTransform as its transform, as
  // those from MakeCanvas and MakeRect do.
  return static_cast<engine::RectTransform&>(object.GetTransform());
}

}  // namespace uitest
