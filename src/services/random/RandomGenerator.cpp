/*
 * Draws integers from one Mersenne Twister engine, seeded once at construction.
 */
#include "services/random/RandomGenerator.h"

#include "platform/runtime/Runtime.h"

RandomGenerator::RandomGenerator(engine::Runtime& runtime)
    : engine_(runtime.Options().headless ? kHeadlessSeed : std::random_device()()) {}

std::int32_t RandomGenerator::Range(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  // The distribution includes both ends, so Range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine_);
}
