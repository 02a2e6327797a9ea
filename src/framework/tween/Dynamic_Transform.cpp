/*
 * Turns a change of a transform's property into a running tween. A public method reads the present
 * value, works out the end and the distance, and passes them to StartTween with a write function.
 * StartTween wraps them in a progress and an apply closure, which DyCore<float> calls from its
 * late loop until the last cycle is finished. The setters change that same core, so they take
 * effect on a tween already running.
 */
#include "framework/tween/Dynamic_Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Dy {
namespace {

/// Starts a tween of one property of type Vec from `start` to `end`; `write` sets the property.
/// `distance` is what the linear speed is measured against.
template <class Vec, class Target>
Tweener StartTween(const char* name, Target& target, Vec start, Vec end, float distance, float time,
                   void (*write)(Target&, const Vec&)) {
  // A time of 0 or less is only logged: the tween still starts, with speed 0 so that nothing is
  // divided by zero. A distance of 6 over 2 seconds gives speed 3.
  if (time <= 0.0f) engine::Log::Error(std::string(name) + ": the time must be greater than 0");
  const float speed = time > 0.0f ? distance / time : 0.0f;
  auto progress = [time, speed, distance](Ease ease, float startTime) {
    return DyAlgorithm::Ease_Move(startTime, time, speed, distance, ease);
  };
  // The tween outlives nothing: once the object is gone it only runs its clock to the end.
  auto apply = [handle = engine::HandleOf(target), start, end, write](float p, bool backwards,
                                                                      LoopType loopType) {
    // Clamping keeps the written value between start and end: from 2 to 10, v = 0.25 writes 4.
    const float v = std::clamp(DyAlgorithm::Loop_Move(backwards, p, loopType), 0.0f, 1.0f);
    if (Target* live = handle.Get()) write(*live, start + (end - start) * v);
    // Tests the raw progress, not v, so the direction and loop type do not affect when a cycle
    // ends.
    return p >= 1.0f;
  };
  return Tweener{name + std::to_string(target.GetGameObject().InstanceId()),
                 DyCore<float>::Start(progress, apply)};
}

void WriteLocalPosition(engine::Transform& transform, const glm::vec3& value) {
  transform.SetLocalPosition(value);
}

void WriteLocalScale(engine::Transform& transform, const glm::vec3& value) {
  transform.SetLocalScale(value);
}

void WriteAnchoredPosition(engine::RectTransform& transform, const glm::vec2& value) {
  transform.SetAnchoredPosition(value);
}

}  // namespace

Tweener Dynamic_Transform::DyLocalMove(engine::Transform& transform, const glm::vec3& endValue,
                                       float _time) {
  const glm::vec3 start = transform.LocalPosition();
  return StartTween("DyLocalMove", transform, start, endValue, glm::distance(start, endValue),
                    _time, &WriteLocalPosition);
}

Tweener Dynamic_Transform::DyLocalMoveY(engine::Transform& transform, float endValue, float _time) {
  const glm::vec3 start = transform.LocalPosition();
  // x and z are fixed here and written back at each step, overwriting changes made to them
  // elsewhere during the tween.
  const glm::vec3 end(start.x, endValue, start.z);
  return StartTween("DyLocalMoveY", transform, start, end, glm::distance(start, end), _time,
                    &WriteLocalPosition);
}

Tweener Dynamic_Transform::DyAnchoredMoveX(engine::RectTransform& transform, float endValue,
                                           float _time) {
  const glm::vec2 start = transform.AnchoredPosition();
  const glm::vec2 end(endValue, start.y);
  return StartTween("DyAnchoredMove", transform, start, end, glm::distance(start, end), _time,
                    &WriteAnchoredPosition);
}

Tweener Dynamic_Transform::DyScale(engine::Transform& transform, const glm::vec3& endValue,
                                   float _time) {
  const glm::vec3 start = transform.LocalScale();
  // Only the x and y components count towards the distance.
  const float distance = glm::distance(glm::vec2(start), glm::vec2(endValue));
  return StartTween("DyScale", transform, start, endValue, distance, _time, &WriteLocalScale);
}

Tweener Dynamic_Transform::SetEase(Tweener tweener, Ease ease) {
  tweener.dyCore->ease = ease;
  return tweener;
}

Tweener Dynamic_Transform::SetLoops(Tweener tweener, int i, LoopType loopType) {
  if (i > 1) {
    // loopInt counts restarts, not cycles: i = 3 stores 2, and the core counts down to 0 before
    // its completion action can run.
    tweener.dyCore->loopInt = i - 1;
    tweener.dyCore->loopType = loopType;
  }
  return tweener;
}

}  // namespace Dy
