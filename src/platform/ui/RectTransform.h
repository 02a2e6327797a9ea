#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "platform/scene/Transform.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;

/// The placement of a UI element: a rectangle laid out inside its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle (anchorMin, anchorMax); the element's size
/// is the anchored span plus `sizeDelta`; its pivot (a fraction of its own rectangle) sits at the
/// anchor reference point (the anchors blended by the pivot) plus `anchoredPosition`. Units are
/// reference pixels (see CanvasScaler). A root canvas always covers the whole reference screen;
/// a rectangle whose parent is not a RectTransform is laid out against the reference screen.
///
/// The Transform's local position is the pivot relative to the parent's pivot, kept in step with
/// the layout, so local scale and rotation work about the pivot. Code that moves a rectangle
/// through the Transform (SetLocalPosition) moves its anchored position with it.
class RectTransform : public Transform {
 public:
  enum class Edge { Left, Right, Bottom, Top };

  RectTransform() = default;

  const glm::vec2& AnchorMin() const { return anchorMin_; }
  const glm::vec2& AnchorMax() const { return anchorMax_; }
  const glm::vec2& Pivot() const { return pivot_; }
  const glm::vec2& SizeDelta() const { return sizeDelta_; }
  glm::vec2 AnchoredPosition() const;
  void SetAnchorMin(const glm::vec2& anchor);
  void SetAnchorMax(const glm::vec2& anchor);
  void SetPivot(const glm::vec2& pivot);
  void SetSizeDelta(const glm::vec2& sizeDelta);
  void SetAnchoredPosition(const glm::vec2& position);

  /// Lower-left corner relative to the lower-left anchor.
  glm::vec2 OffsetMin() const;
  /// Upper-right corner relative to the upper-right anchor.
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(const glm::vec2& offset);
  void SetOffsetMax(const glm::vec2& offset);
  /// Anchors to one parent edge at `inset` from it with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// The parent's rectangle in its own local units (see LocalRect); the reference screen at the
  /// root.
  Rect ParentRect() const;
  /// The element's size in its local units.
  glm::vec2 Size() const;
  /// The rectangle in local units, relative to the pivot.
  Rect LocalRect() const;
  /// Local units to reference coordinates, through the parents up to the root canvas.
  glm::mat4 LocalToReference() const;
  /// The bounding rectangle in reference coordinates.
  Rect GetWorldRect() const;
  /// The pivot in reference coordinates.
  glm::vec2 ReferencePosition() const;
  /// Moves the pivot to a point in reference coordinates (through the anchored position).
  void SetReferencePosition(const glm::vec2& point);
  /// A reference point in local units; nothing when the element is scaled flat.
  std::optional<glm::vec2> ReferenceToLocal(const glm::vec2& point) const;
  /// Whether a reference point lies on the rectangle (rotation and scale included).
  bool ContainsReferencePoint(const glm::vec2& point) const;

  /// A Canvas on this object with none above it: it fills the reference screen.
  bool IsRootCanvas() const;

 private:
  glm::vec2 AnchorReference() const;
  glm::vec2 EffectiveLocalXY() const;
  // Takes a move made through the Transform into the anchored position, before the layout changes.
  void AdoptTransformMove();
  void WriteLocalPosition();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 writtenLocal_{0.0f};  // The local x, y the layout last wrote into the Transform.
};

}  // namespace engine
