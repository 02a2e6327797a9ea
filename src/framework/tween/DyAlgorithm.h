#pragma once

#include <cstdint>

namespace Dy {

/// How a tween with several cycles repeats.
enum class LoopType : std::int32_t {
  Restart = 0,  ///< every cycle runs from the start value to the target
  Yoyo = 1,     ///< cycles alternate forwards and backwards
};

/// The progress curve of a cycle.
enum class Ease : std::int32_t {
  Unset = 0,  ///< the default: a sine ease-out that reaches the target after exactly the duration
  Linear = 1,
};

/// The progress curves of the tweens.
class DyAlgorithm {
 public:
  /// Progress of a cycle that began at game time `startTime`: 0 at the start, 1 (or, with Linear,
  /// just past 1) once `timeTotal` seconds have passed.
  static float Ease_Move(float startTime, float timeTotal, float moveSpeed, float distance,
                         Ease ease);
  /// The interpolation factor of progress `f`: mirrored when a Yoyo cycle runs backwards (`b`).
  static float Loop_Move(bool b, float f, LoopType loopType);
};

}  // namespace Dy
