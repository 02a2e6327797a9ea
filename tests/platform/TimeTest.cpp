/*
 * Checks coroutine routines and timers, which advance only as frames of 1/60 s are run. A routine
 * runs at once up to its first wait when started, then resumes in later frames until it ends, is
 * stopped or loses its owner. Expected counts therefore combine that immediate first step with the
 * frames that follow. File reads are the exception in needing a worker thread, and timers can
 * follow either game time or real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/time/Routine.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::LogLevel;

class Host : public engine::Behaviour {};

class RoutineTest : public testsupport::RuntimeTest {
 protected:
  Host& MakeHost(const std::string& name = "host") {
    return Scene().CreateObject(name).AddComponent<Host>();
  }
  std::uint64_t Frame() { return Runtime().GetClock().FrameCount(); }
  /// Counts its steps in `steps_`, one per frame, forever.
  engine::Routine Counting() {
    for (;;) {
      ++steps_;
      co_await engine::NextFrame();
    }
  }
  std::vector<std::uint64_t> marks_;
  int steps_ = 0;
};

TEST_F(RoutineTest, WaitsResumeAtTheRightFrame) {
  Host& host = MakeHost();
  bool flag = false;
  // The coroutine reaches its captures through this lambda object, so the lambda must live as long
  // as the routine runs.
  auto routine = [&]() -> engine::Routine {
    marks_.push_back(Frame());
    co_await engine::NextFrame();
    marks_.push_back(Frame());
    // Far shorter than a frame, yet it still waits for the next one: started in frame 2, it
    // resumes in frame 3.
    co_await engine::WaitSeconds{0.0005f};
    marks_.push_back(Frame());
    co_await engine::WaitSeconds{0.1f};  // Six frames of 1/60 s.
    marks_.push_back(Frame());
    // Reached in frame 9, that is 3 + 6. The flag is still false then, so the next mark waits for
    // the frame after it is set.
    co_await engine::WaitUntil{[&] { return flag; }};
    marks_.push_back(Frame());
  };
  Frames(1);
  ASSERT_TRUE(host.StartRoutine(routine()));
  EXPECT_EQ(marks_, (std::vector<std::uint64_t>{1}));  // Runs at once up to its first wait.
  Frames(8);
  EXPECT_EQ(marks_, (std::vector<std::uint64_t>{1, 2, 3, 9}));
  flag = true;
  Frames(1);
  EXPECT_EQ(marks_, (std::vector<std::uint64_t>{1, 2, 3, 9, 10}));
}

TEST_F(RoutineTest, DeactivationStopsAndInactiveObjectsRefuse) {
  Host& host = MakeHost();
  host.StartRoutine(Counting());
  Frames(2);
  // One step at the start and one in each of two frames.
  EXPECT_EQ(steps_, 3);
  host.GetGameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(steps_, 3);
  EXPECT_FALSE(host.StartRoutine(Counting()));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "routine refused"));
  // The refused routine must not take even its first step.
  EXPECT_EQ(steps_, 3);
}

TEST_F(RoutineTest, StoppedRoutineFrameIsFreedWithItsLastCopy) {
  Host& host = MakeHost();
  auto alive = std::make_shared<int>(0);
  // `alive` is moved into the coroutine's parameter, which lives in its frame, so this expires
  // exactly when that frame is freed.
  std::weak_ptr<int> watch = alive;
  {
    auto holding = [](std::shared_ptr<int> kept) -> engine::Routine {
      for (;;) co_await engine::NextFrame();
      (void)kept;
    };
    engine::Routine routine = holding(std::move(alive));
    host.StartRoutine(routine);
    host.StartRoutine(routine);  // Already running: left as it is.
    Frames(1);
    host.StopRoutine(routine);
    Frames(1);
    EXPECT_FALSE(watch.expired());  // `routine` still refers to the frame.
  }
  EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
  Host& host = MakeHost();
  host.StartRoutine(Counting());
  Scene().Destroy(host.GetGameObject());
  Frames(3);
  // One step comes from the start. Destruction is deferred, so one more in the first frame is
  // allowed, but none after.
  EXPECT_LE(steps_, 2);
}

TEST_F(RoutineTest, AsyncFileReadCompletesOnTheMainLoop) {
  Host& host = MakeHost();
  content_.Write("packaged/byte/V1.txt", "abc");
  engine::FileReadResult read;
  engine::FileReadResult missing;
  auto reading = [&]() -> engine::Routine {
    read = co_await engine::ReadFileAsync(content_.Path() / "packaged/byte/V1.txt");
    missing = co_await engine::ReadFileAsync(content_.Path() / "packaged/byte/none.txt");
  };
  engine::Routine routine = reading();
  host.StartRoutine(routine);
  // The read runs on a worker thread: give it real time, not just frames.
  for (int i = 0; i < 5000 && !routine.Done(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(read.Ok());
  EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), "abc");
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.error.find("none.txt"), std::string::npos);
}

TEST_F(RoutineTest, HeadlessFileReadsResumeOnTheNextFrameWhateverTheWorkersSpeed) {
  // A replay must not depend on how fast the disk answers: each read takes exactly one frame.
  Host& host = MakeHost();
  content_.Write("packaged/byte/V1.txt", "abc");
  int reads = 0;
  auto reading = [&]() -> engine::Routine {
    for (int i = 0; i < 2; ++i) {
      co_await engine::ReadFileAsync(content_.Path() / "packaged/byte/V1.txt");
      ++reads;
    }
  };
  engine::Routine routine = reading();
  host.StartRoutine(routine);
  // Starting runs the routine only as far as its first read.
  EXPECT_EQ(reads, 0);
  Frames(1);
  EXPECT_EQ(reads, 1);
  Frames(1);
  EXPECT_EQ(reads, 2);
  EXPECT_TRUE(routine.Done());
}

class TimersTest : public testsupport::RuntimeTest {};

TEST_F(TimersTest, GameTimeStopsWithTheTimeScaleRealTimeDoesNot) {
  int game = 0;
  int real = 0;
  Runtime().GetTimers().Start(0.5f, [&] { ++game; });
  Runtime().GetTimers().Start(0.5f, [&] { ++real; }, {.base = engine::TimeBase::Real});
  Runtime().GetClock().SetTimeScale(0.0f);
  // One second of frames: enough for the real timer's 0.5 s, and it fires once because it does not
  // loop.
  Frames(60);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Runtime().GetClock().SetTimeScale(1.0f);
  // Thirty frames are exactly 0.5 s; one more absorbs rounding.
  Frames(31);
  EXPECT_EQ(game, 1);
}

TEST_F(TimersTest, LoopCancelPauseAndUpdate) {
  auto& timers = Runtime().GetTimers();
  int loops = 0;
  float lastElapsed = -1;
  engine::TimerId looping = timers.Start(0.1f, [&] { ++loops; }, {.loop = true});
  engine::TimerId paused =
      timers.Start(0.1f, [] { FAIL() << "paused timer completed"; },
                   {.onUpdate = [&](float elapsed) { lastElapsed = elapsed; }});
  engine::TimerId cancelled = timers.Start(0.05f, [] { FAIL() << "cancelled timer completed"; });
  timers.Cancel(cancelled);
  // About 0.05 s, so the 0.1 s timer has reported progress without completing.
  Frames(3);
  EXPECT_GT(lastElapsed, 0.0f);
  timers.Pause(paused);
  EXPECT_FALSE(timers.IsRunning(paused));
  Frames(60);
  // 63 frames make 1.05 s, or ten loops of 0.1 s, give or take one for rounding.
  EXPECT_NEAR(loops, 10, 1);
  timers.Cancel(looping);
  // Had the cancelled loop gone on, these 0.5 s would add about five and exceed the tolerance.
  Frames(30);
  EXPECT_NEAR(loops, 10, 1);
  timers.Cancel(12345);  // Unknown ids are ignored.
}

TEST_F(TimersTest, CompletionMayStartAnotherTimer) {
  auto& timers = Runtime().GetTimers();
  int chained = 0;
  // The inner timer is started while the outer one is completing, so the timers must cope with
  // additions during their own update. Both delays are shorter than a frame, so three frames
  // suffice.
  timers.Start(0.01f, [&] { timers.Start(0.01f, [&] { ++chained; }); });
  Frames(3);
  EXPECT_EQ(chained, 1);
}

}  // namespace
