#pragma once

#include <cstdint>
#include <vector>

namespace Tool {

/// A weighted pick: index k comes out with probability weights[k] ÷ the sum of the weights. With
/// every weight 0 the last index comes out; an empty list gives 0. Draws from the run's
/// RandomGenerator.
std::int32_t Random(const std::vector<std::int32_t>& weights);

}  // namespace Tool
