/*
 * Computes where a UI rectangle lies from its anchors, pivot, size delta and anchored position,
 * and mirrors the result into the Transform's local position. Sizes and matrices are worked out on
 * demand by recursing through the parents, so a parent's new size shows without any notification.
 * `writtenLocal_` remembers what the layout last wrote; a local x, y that differs from it counts
 * as a move made through the Transform. Setters that change the layout therefore adopt such a move
 * first, then change their field, then write the local position.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

RectTransform* ParentRectOf(const RectTransform& rect) {
  return dynamic_cast<RectTransform*>(rect.Parent());
}

glm::vec2 ReferenceScreenSize() {
  return CanvasScaler::ReferenceSize(Screen::Current());
}

glm::vec2 XY(const glm::vec3& v) {
  return {v.x, v.y};
}

}  // namespace

bool RectTransform::IsRootCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  return canvas && canvas->IsRoot();
}

Rect RectTransform::ParentRect() const {
  // A root canvas takes the reference screen even when it sits under another RectTransform.
  if (RectTransform* parent = ParentRectOf(*this); parent && !IsRootCanvas())
    return parent->LocalRect();
  return Rect{glm::vec2(0.0f), ReferenceScreenSize()};
}

glm::vec2 RectTransform::Size() const {
  if (IsRootCanvas()) return ReferenceScreenSize();
  // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give a width of 180.
  return (anchorMax_ - anchorMin_) * ParentRect().size + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
  glm::vec2 size = Size();
  return Rect{-pivot_ * size, size};
}

glm::vec2 RectTransform::AnchorReference() const {
  Rect parent = ParentRect();
  // Measured from the parent's pivot, as `parent.min` is. A parent 200 wide with pivot 0.5 starts
  // at -100; anchors 0 to 1 and an own pivot of 0.5 give -100 + 200 * 0.5 = 0.
  return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::EffectiveLocalXY() const {
  glm::vec2 local = XY(LocalPosition());
  // Without an outside move the position is computed afresh, because the stored one goes stale
  // when the parent's size changes.
  return local != writtenLocal_ ? local : AnchorReference() + anchoredPosition_;
}

glm::vec2 RectTransform::AnchoredPosition() const {
  glm::vec2 local = XY(LocalPosition());
  return local != writtenLocal_ ? local - AnchorReference() : anchoredPosition_;
}

void RectTransform::AdoptTransformMove() {
  // Must run while the old anchors and pivot are still set, since the conversion subtracts the
  // reference point they define.
  anchoredPosition_ = AnchoredPosition();
}

void RectTransform::WriteLocalPosition() {
  writtenLocal_ = AnchorReference() + anchoredPosition_;
  SetLocalPosition(glm::vec3(writtenLocal_, LocalPosition().z));
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
  AdoptTransformMove();
  anchorMin_ = anchor;
  WriteLocalPosition();
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
  AdoptTransformMove();
  anchorMax_ = anchor;
  WriteLocalPosition();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
  AdoptTransformMove();
  pivot_ = pivot;
  WriteLocalPosition();
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
  AdoptTransformMove();
  sizeDelta_ = sizeDelta;
  WriteLocalPosition();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
  // No adopting here: both axes are overwritten, so an earlier move through the Transform has
  // nothing left to keep.
  anchoredPosition_ = position;
  WriteLocalPosition();
}

glm::vec2 RectTransform::OffsetMin() const {
  return AnchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
  AdoptTransformMove();
  glm::vec2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  // Moves the pivot so that the upper-right corner stays put. With pivot 0.5, size delta 100 and
  // position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, and the
  // upper offset is still 50.
  anchoredPosition_ += change * (glm::vec2(1.0f) - pivot_);
  WriteLocalPosition();
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
  AdoptTransformMove();
  glm::vec2 change = offset - OffsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += change * pivot_;
  WriteLocalPosition();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  AdoptTransformMove();
  int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  anchorMin_[axis] = anchorMax_[axis] = fromEnd ? 1.0f : 0.0f;
  sizeDelta_[axis] = size;
  // From the right edge with inset 10, size 40 and pivot 0.5 the position is -10 - 20 = -30, so
  // the rectangle spans -50 to -10 from that edge.
  anchoredPosition_[axis] =
      fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  WriteLocalPosition();
}

glm::mat4 RectTransform::LocalToReference() const {
  // A root canvas ignores whatever it sits under: it is the screen.
  if (IsRootCanvas())
    return glm::translate(glm::mat4(1.0f), glm::vec3(pivot_ * ReferenceScreenSize(), 0.0f));
  glm::mat4 local =
      glm::translate(glm::mat4(1.0f), glm::vec3(EffectiveLocalXY(), LocalPosition().z)) *
      glm::mat4_cast(LocalRotation()) * glm::scale(glm::mat4(1.0f), LocalScale());
  // The chain ends at the first parent that is not a RectTransform; that parent's own transform is
  // not applied.
  RectTransform* parent = ParentRectOf(*this);
  return parent ? parent->LocalToReference() * local : local;
}

Rect RectTransform::GetWorldRect() const {
  glm::mat4 toReference = LocalToReference();
  Rect local = LocalRect();
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  // All four corners are mapped, because under rotation any of them can become an extreme.
  for (glm::vec2 corner : {local.min, local.Max(), glm::vec2(local.min.x, local.Max().y),
                           glm::vec2(local.Max().x, local.min.y)}) {
    glm::vec2 point = XY(glm::vec3(toReference * glm::vec4(corner, 0.0f, 1.0f)));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect{low, high - low};
}

glm::vec2 RectTransform::ReferencePosition() const {
  return XY(glm::vec3(LocalToReference() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
}

void RectTransform::SetReferencePosition(const glm::vec2& point) {
  if (IsRootCanvas()) return;
  RectTransform* parent = ParentRectOf(*this);
  glm::vec2 local = point;
  if (parent) {
    std::optional<glm::vec2> inParent = parent->ReferenceToLocal(point);
    // A parent scaled flat has no inverse mapping, so the rectangle stays where it is.
    if (!inParent) return;
    local = *inParent;
  }
  SetAnchoredPosition(local - AnchorReference());
}

std::optional<glm::vec2> RectTransform::ReferenceToLocal(const glm::vec2& point) const {
  // The rectangle lies in its local z = 0 plane, so only the map of that plane onto the reference
  // plane is inverted: a flat z scale (as list items grow with (s, s, 0)) must not hide it.
  glm::mat4 toReference = LocalToReference();
  glm::mat2 plane{glm::vec2(toReference[0]), glm::vec2(toReference[1])};
  if (std::abs(glm::determinant(plane)) < 1e-12f) return std::nullopt;
  return glm::inverse(plane) * (point - glm::vec2(toReference[3]));
}

bool RectTransform::ContainsReferencePoint(const glm::vec2& point) const {
  std::optional<glm::vec2> local = ReferenceToLocal(point);
  return local && LocalRect().Contains(*local);
}

}  // namespace engine
