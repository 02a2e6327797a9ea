/*
 * Checks Tool::Random, which turns a list of weights into an index, by drawing from it many times.
 * The tests of exact results run on whatever state the generator is in, while the statistical ones
 * seed the runtime's RandomGenerator first, so their counts are the same on each run.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/runtime/Runtime.h"
#include "services/audio/WeightedPick.h"
#include "services/random/RandomGenerator.h"
#include "tests/support/TestRuntime.h"

namespace {

class WeightedPickTest : public testsupport::RuntimeTest {};

TEST_F(WeightedPickTest, OnlyWeightedIndicesComeOut) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> weights;
    std::int32_t expected;
  };
  // Zero weights must not be picked while another weight is positive. The empty list yields 0,
  // which is not an index into it, so callers have to check for emptiness themselves.
  for (const Case& c :
       {Case{"one weighted among zeros", {0, 0, 5}, 2}, Case{"weighted first", {3, 0, 0}, 0},
        Case{"all zero gives the last", {0, 0, 0, 0}, 3}, Case{"empty gives 0", {}, 0}}) {
    SCOPED_TRACE(c.name);
    for (int draw = 0; draw < 200; ++draw) ASSERT_EQ(Tool::Random(c.weights), c.expected);
  }
}

TEST_F(WeightedPickTest, EqualWeightsComeOutEquallyOften) {
  Runtime().Service<RandomGenerator>().Seed(7);
  constexpr int kDraws = 60000;
  std::array<int, 6> counts{};
  for (int draw = 0; draw < kDraws; ++draw)
    ++counts.at(std::size_t(Tool::Random({1, 1, 1, 1, 1, 1})));
  // Five standard deviations of a binomial count with p = 1/6 are about 0.0076 of the draws.
  for (int count : counts) EXPECT_NEAR(double(count) / kDraws, 1.0 / 6.0, 0.01);
}

TEST_F(WeightedPickTest, WeightsSetTheOdds) {
  Runtime().Service<RandomGenerator>().Seed(11);
  constexpr int kDraws = 40000;
  int ones = 0;
  // Each pick is 0 or 1, so the sum counts the picks of index 1, expected at 3 / (1 + 3) = 0.75.
  for (int draw = 0; draw < kDraws; ++draw) ones += Tool::Random({1, 3});
  EXPECT_NEAR(double(ones) / kDraws, 0.75, 0.01);
}

TEST_F(WeightedPickTest, ASeedRepeatsItsSequence) {
  auto draws = [this] {
    // Seeding inside the lambda restarts the sequence for both calls.
    Runtime().Service<RandomGenerator>().Seed(42);
    std::vector<std::int32_t> picks;
    for (int draw = 0; draw < 50; ++draw) picks.push_back(Tool::Random({2, 1, 4, 1}));
    return picks;
  };
  EXPECT_EQ(draws(), draws());
}

}  // namespace
