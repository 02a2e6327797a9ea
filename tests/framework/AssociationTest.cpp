/*
 * Checks the runner that drives coroutines from frame to frame: adding a routine, stopping it, and
 * what its `enumerators` list holds afterwards. The test routines raise a counter each time they
 * are resumed, so the counter tells how often the runner reached them.
 */
#include <gtest/gtest.h>

#include "framework/Association.h"
#include "platform/scene/GameObject.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using AssociationTest = frameworktest::FrameworkTest;

/// Counts the frames it has been resumed on, forever.
engine::Routine CountFrames(int& count) {
  // The coroutine keeps a reference, so `count` must outlive the last resumption.
  for (;;) {
    ++count;
    co_await engine::NextFrame();
  }
}

/// Resumes once more after its start, then ends.
engine::Routine TwoSteps(int& count) {
  ++count;
  co_await engine::NextFrame();
  ++count;
}

TEST_F(AssociationTest, InstanceLivesOnItsOwnObject) {
  Association& runner = Association::Instance();
  EXPECT_EQ(&Association::Instance(), &runner);
  EXPECT_EQ(runner.GetGameObject().Name(), "Association");
}

TEST_F(AssociationTest, AddingTheSameRoutineTwiceLeavesOneCopyRunning) {
  int count = 0;
  engine::Routine routine = CountFrames(count);
  Association::Instance().Add_Association(routine);
  Association::Instance().Add_Association(routine);
  EXPECT_EQ(Association::Instance().enumerators.size(), 1u);
  // Adding may already have run the routine up to its first suspension, so only the difference
  // over the next frames is compared. Two running copies would give 6 instead of 3.
  int before = count;
  Frames(3);
  EXPECT_EQ(count - before, 3);
}

TEST_F(AssociationTest, StopEndsARoutineThatWasAddedAndOnlySuch) {
  int count = 0;
  engine::Routine routine = CountFrames(count);
  EXPECT_FALSE(Association::Instance().Stop(routine));
  Association::Instance().Add_Association(routine);
  Frames(1);
  EXPECT_TRUE(Association::Instance().Stop(routine));
  int stoppedAt = count;
  Frames(2);
  EXPECT_EQ(count, stoppedAt);
  EXPECT_TRUE(Association::Instance().enumerators.empty());
  EXPECT_FALSE(Association::Instance().Stop(routine));
}

TEST_F(AssociationTest, ARoutineThatEndsStaysListed) {
  int count = 0;
  engine::Routine routine = TwoSteps(count);
  Association::Instance().Add_Association(routine);
  Frames(3);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(routine.Done());
  // Finishing does not remove the entry, so a listed routine is not necessarily a running one.
  ASSERT_EQ(Association::Instance().enumerators.size(), 1u);
  EXPECT_EQ(Association::Instance().enumerators.front(), routine);
}

}  // namespace
