/*
 * Converts press and drag positions to the area's local coordinates and passes them to the Click
 * listeners, while a release only publishes ColorChanging.
 */
#include "widgets/ColorPickClick.h"

#include <optional>

#include "data/PlayerPrefsSaveKey.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

void ColorPickClick::OnPointerDown(engine::PointerEventData& eventData) {
  Report(eventData);
}

void ColorPickClick::OnDrag(engine::PointerEventData& eventData) {
  Report(eventData);
}

void ColorPickClick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  PublishSubscribeSystem::Instance().Publish(PlayerPrefsSaveKey::ColorChanging);
}

void ColorPickClick::Report(const engine::PointerEventData& eventData) {
  auto* area = dynamic_cast<engine::RectTransform*>(&GetTransform());
  std::optional<glm::vec2> local =
      area ? area->ReferenceToLocal(eventData.referencePosition) : std::nullopt;
  // Without a local position the listeners are not called and ClickPoint keeps its last value.
  if (!local) return;
  // Stored before Invoke, since listeners read the point from the sender.
  ClickPoint = glm::vec3(*local, 0.0f);
  Click.Invoke(*this);
}
