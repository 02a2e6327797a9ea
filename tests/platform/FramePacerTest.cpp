#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/time/FramePacer.h"

namespace {

using std::chrono::milliseconds;
using TimePoint = engine::FramePacer::TimePoint;

/// A pacer on a clock that moves only when the loop works or the pacer sleeps.
struct PacedLoop {
  explicit PacedLoop(int framesPerSecond)
      : pacer(
            framesPerSecond, [this] { return now; }, [this](TimePoint until) { now = until; }) {}

  /// Passes that each work for the given time; the time each pass began, in ms from the start.
  std::vector<long> Run(const std::vector<int>& workMilliseconds) {
    std::vector<long> starts;
    const TimePoint start = now;
    for (int work : workMilliseconds) {
      starts.push_back(std::chrono::duration_cast<milliseconds>(now - start).count());
      now += milliseconds(work);
      pacer.Wait();
    }
    return starts;
  }

  TimePoint now{};
  engine::FramePacer pacer;
};

TEST(FramePacerTest, PassesStartOnSlotsOfTheCapAndAnOverrunStartsTheNextSlotAtOnce) {
  struct Case {
    const char* name;
    int framesPerSecond;
    std::vector<int> work;
    std::vector<long> starts;
  };
  const Case cases[] = {
      // 50 a second: 20 ms slots, the first from the end of the first pass. The 30 ms pass
      // overruns; the loop goes on from there, without racing through short passes to catch up.
      {"capped", 50, {5, 5, 5, 30, 5, 5}, {0, 5, 25, 45, 75, 95}},
      {"no cap", 0, {5, 5, 30, 5}, {0, 5, 10, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PacedLoop loop(c.framesPerSecond);
    EXPECT_EQ(loop.Run(c.work), c.starts);
  }
}

}  // namespace
