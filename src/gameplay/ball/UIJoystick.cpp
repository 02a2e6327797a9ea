#include "gameplay/ball/UIJoystick.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace {

// The knob offset is divided by the radius and scaled by f = (1 − r) / (2 − r), clamped to [0, 1]:
// f is 1 for every radius above 2, so the value is the offset as a fraction of the travel. At
// r = 2 the formula has no value and the joystick reads zero; a radius of zero or less has no
// travel at all and reads zero too rather than dividing by it.
glm::vec2 ValueOf(const glm::vec3& knobOffset, float radius) {
  if (radius <= 0.0f || radius == 2.0f) return glm::vec2(0.0f);
  float f = std::clamp((1.0f - radius) / (2.0f - radius), 0.0f, 1.0f);
  return glm::vec2(knobOffset.x, knobOffset.y) / radius * f;
}

}  // namespace

void UIJoystick::Start() {
  thumb = engine::HandleOf(dynamic_cast<engine::RectTransform*>(target.Get()));
}

void UIJoystick::Update() {
  if (isDragging && !stickDrag_) return;
  glm::vec2 stick = engine::Runtime::Get().Service<engine::Input>().VirtualStick();
  if (stick == glm::vec2(0.0f)) {
    if (stickDrag_) EndDrag();
    return;
  }
  engine::RectTransform* own = OwnRect();
  if (!own) return;
  if (!stickDrag_) {
    stickDrag_ = true;
    BeginDrag();
  }
  glm::vec4 point = own->LocalToReference() * glm::vec4(stick * radius, 0.0f, 1.0f);
  DragTo(glm::vec2(point));
}

void UIJoystick::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  // A finger takes the knob over from the keys.
  stickDrag_ = false;
  BeginDrag();
}

void UIJoystick::OnDrag(engine::PointerEventData& eventData) {
  DragTo(eventData.referencePosition);
}

void UIJoystick::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  EndDrag();
}

void UIJoystick::BeginDrag() {
  isDragging = true;
  if (onDragBegin.ListenerCount() > 0) onDragBegin.Invoke();
}

void UIJoystick::DragTo(const glm::vec2& referencePoint) {
  engine::RectTransform* own = OwnRect();
  engine::RectTransform* knob = thumb.Get();
  engine::Transform* knobTransform = target.Get();
  if (!knobTransform) return;
  if (own && knob && own->ReferenceToLocal(referencePoint))
    knob->SetReferencePosition(referencePoint);
  glm::vec3 offset = knobTransform->LocalPosition();
  float travel = std::max(radius, 0.0f);
  if (float length = glm::length(offset); length > travel) {
    offset *= travel / length;
    knobTransform->SetLocalPosition(offset);
  }
  position = ValueOf(offset, radius);
}

void UIJoystick::EndDrag() {
  stickDrag_ = false;
  position = glm::vec2(0.0f);
  engine::RectTransform* own = OwnRect();
  if (engine::RectTransform* knob = thumb.Get(); knob && own)
    knob->SetReferencePosition(own->ReferencePosition());
  isDragging = false;
  if (onDragEnd.ListenerCount() > 0) onDragEnd.Invoke();
}

engine::RectTransform* UIJoystick::OwnRect() const {
  return dynamic_cast<engine::RectTransform*>(&GetTransform());
}
