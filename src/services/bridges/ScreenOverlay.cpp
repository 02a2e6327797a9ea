/*
 * Assembles overlay objects in code from the engine's UI components. A caller makes a canvas
 * first, then hangs rectangles or fills under it, and adds text to one of those. The functions
 * keep no state: the scene holds what they create, and the returned references serve for further
 * set-up.
 */
#include "services/bridges/ScreenOverlay.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

engine::GameObject& ScreenOverlay::CreateCanvas(std::string name, int sortingOrder,
                                                bool takesInput) {
  engine::GameObject& object =
      engine::Runtime::Get().GetScene().CreateObject(std::move(name), nullptr);
  object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  if (takesInput) object.AddComponent<engine::GraphicRaycaster>();
  return object;
}

engine::GameObject& ScreenOverlay::CreateRect(std::string name, engine::GameObject& parent,
                                              glm::vec2 anchor, glm::vec2 position,
                                              glm::vec2 size) {
  engine::GameObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // Equal anchors pin the object to one point of the parent, so the size delta is its full size.
  // With anchor (0.5, 0) and position (0, 160), its bottom centre sits 160 above the middle of the
  // parent's bottom edge.
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

engine::GameObject& ScreenOverlay::CreateFill(std::string name, engine::GameObject& parent) {
  engine::GameObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin(glm::vec2(0.0f));
  rect.SetAnchorMax(glm::vec2(1.0f));
  // The anchors already span the parent from corner to corner and the size delta is added to that
  // span, so zero means an exact fit.
  rect.SetSizeDelta(glm::vec2(0.0f));
  return object;
}

engine::Text& ScreenOverlay::AddText(engine::GameObject& object, const std::string& text,
                                     int fontSize) {
  auto& label = object.AddComponent<engine::Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.alignment = engine::Text::Alignment::MiddleCenter;
  // Without this, text lying on a control would catch the press meant for it.
  label.raycastTarget = false;
  return label;
}
