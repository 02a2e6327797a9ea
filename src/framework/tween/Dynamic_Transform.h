#pragma once

#include <glm/vec3.hpp>

#include "framework/tween/DyAlgorithm.h"
#include "framework/tween/Tweener.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace Dy {

/// Tweens of a scene object's placement, from its value now to a target over `_time` seconds of
/// game time (`_time` > 0). Each returns a tween that is already running; it is not tied to the
/// object's life, so the owner kills it when it disables or destroys the object.
class Dynamic_Transform {
 public:
  static Tweener DyLocalMove(engine::Transform& transform, const glm::vec3& endValue, float _time);
  /// Moves the local height only; x and z stay as they are now.
  static Tweener DyLocalMoveY(engine::Transform& transform, float endValue, float _time);
  /// Moves the horizontal anchored position of a UI rectangle; y stays as it is now.
  static Tweener DyAnchoredMoveX(engine::RectTransform& transform, float endValue, float _time);
  static Tweener DyScale(engine::Transform& transform, const glm::vec3& endValue, float _time);

  static Tweener SetEase(Tweener tweener, Ease ease);
  /// `i` cycles in all; with `i` ≤ 1 the tween keeps its single cycle.
  static Tweener SetLoops(Tweener tweener, int i, LoopType loopType);
};

}  // namespace Dy
