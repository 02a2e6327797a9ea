#include "framework/tween/DyAlgorithm.h"

#include <cmath>
#include <numbers>

#include "platform/runtime/Runtime.h"

namespace Dy {

float DyAlgorithm::Ease_Move(float startTime, float timeTotal, float /*moveSpeed*/,
                             float /*distance*/, Ease ease) {
  // A zero duration would divide by zero below; such a tween is simply at its end.
  if (timeTotal <= 0.0f) return 1.0f;
  const float elapsed = float(engine::Runtime::Get().GetClock().Time()) - startTime;
  switch (ease) {
    case Ease::Linear:
      // elapsed × speed ÷ distance is elapsed ÷ duration; dividing by the duration keeps a tween
      // whose start equals its target (distance 0) finite, so it still ends after its duration.
      return elapsed / timeTotal;
    case Ease::Unset:
      if (elapsed > timeTotal) return 1.0f;
      return std::sin(elapsed / timeTotal * std::numbers::pi_v<float> * 0.5f);
  }
  return 0.0f;
}

float DyAlgorithm::Loop_Move(bool b, float f, LoopType loopType) {
  switch (loopType) {
    case LoopType::Restart:
      return f;
    case LoopType::Yoyo:
      return b ? 1.0f - f : f;
  }
  return 0.0f;
}

}  // namespace Dy
