/*
 * Draws a number r and walks the running sum of the weights until it passes r.
 */
#include "services/audio/WeightedPick.h"

#include <numeric>

#include "platform/runtime/Runtime.h"
#include "services/random/RandomGenerator.h"

namespace Tool {

std::int32_t Random(const std::vector<std::int32_t>& weights) {
  if (weights.empty()) return 0;
  std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t(0));
  std::int32_t r = engine::Runtime::Get().Service<RandomGenerator>().Range(0, std::int32_t(total));
  std::int64_t running = 0;
  for (std::size_t k = 0; k < weights.size(); ++k) {
    running += weights[k];
    // With weights {1, 3}, r = 0 gives index 0 and r = 1 to 3 gives index 1.
    if (running > r) return std::int32_t(k);
  }
  return std::int32_t(weights.size() - 1);
}

}  // namespace Tool
