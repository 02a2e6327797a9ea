#pragma once

#include <cstdint>
#include <random>

namespace engine {
class Runtime;
}

/// The run's one source of random numbers, used by every draw of the game (the lucky draw, the
/// background track): `engine::Runtime::Get().Service<RandomGenerator>()`.
/// Headless runs start from a fixed seed so that a scripted run picks the same numbers every time;
/// windowed runs start from the system's entropy. Seed() fixes the sequence (the `--seed` option).
class RandomGenerator {
 public:
  static constexpr std::uint32_t kHeadlessSeed = 20240601;

  explicit RandomGenerator(engine::Runtime& runtime);

  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  /// A uniform integer in [min, max); `min` when the range is empty.
  std::int32_t Range(std::int32_t min, std::int32_t max);

 private:
  std::mt19937 engine_;
};
