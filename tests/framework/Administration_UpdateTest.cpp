/*
 * Checks a scheduler that runs callbacks per frame, late in the frame and per physics step. A
 * callback added alone runs once, while one added with a string id is a loop that runs until that
 * id is stopped. The cases register callbacks that count or write into a journal, run frames and
 * compare the result. The table at the end pins down what happens when callbacks change the list
 * being walked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Administration_Update.h"
#include "platform/scene/GameObject.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using SDK::Administration_Update;

class Administration_UpdateTest : public frameworktest::FrameworkTest {
 public:  // The cases of the table below act on the fixture from their own functions.
  Administration_Update& Scheduler() { return Administration_Update::Instance(); }
  /// An action that writes `name` into the journal.
  Administration_Update::Action Note(std::string name) {
    // Holds the fixture by pointer and the name by value, so the action can run many times but
    // must not outlive the fixture.
    return [this, name] { journal_.push_back(name); };
  }
  /// The journal of one frame, emptied afterwards.
  std::vector<std::string> Frame() {
    journal_.clear();
    Frames(1);
    return std::exchange(journal_, {});
  }

  std::vector<std::string> journal_;
};

using Journal = std::vector<std::string>;

TEST_F(Administration_UpdateTest, InstanceLivesOnItsOwnObjectAndIsRemadeAfterDestruction) {
  Administration_Update& first = Scheduler();
  EXPECT_EQ(&Scheduler(), &first);
  EXPECT_EQ(first.GetGameObject().Name(), "Administration_Update");
  Scene().Destroy(first.GetGameObject());
  Frames(1);
  // Judged by its object, not by comparing addresses: `first` may dangle by now, and a new
  // instance could reuse its address.
  Administration_Update& second = Scheduler();
  EXPECT_FALSE(second.GetGameObject().IsDestroyed());
  EXPECT_EQ(second.GetGameObject().Name(), "Administration_Update");
}

TEST_F(Administration_UpdateTest, PhasesRunTheirListsInTheirOwnOrder) {
  // The frame pass runs its one-shot actions before its loops; the late pass the other way round.
  Scheduler().Add_Late(Note("late once"));
  // The id makes this a loop. The late actions are added before the frame ones, so registration
  // order cannot explain the expected result.
  Scheduler().Add_Late(Note("late loop"), "L");
  Scheduler().Add_Updata(Note("frame once"));
  Scheduler().Add_Updata(Administration_Update::Loop{Note("frame loop"), "U"});
  EXPECT_EQ(Frame(), (Journal{"frame once", "frame loop", "late loop", "late once"}));
  EXPECT_EQ(Frame(), (Journal{"frame loop", "late loop"}));
}

TEST_F(Administration_UpdateTest, OneShotActionsRunExactlyOnce) {
  int frame = 0, late = 0, fixed = 0;
  Scheduler().Add_Updata([&] { ++frame; });
  Scheduler().Add_Late([&] { ++late; });
  Scheduler().Add_Fixed([&] { ++fixed; });
  Frames(1);
  // `fixed` is not checked yet: six frames make 0.1 s, so one lasts about 0.0167 s, less than a
  // physics step of 0.02 s.
  EXPECT_EQ(frame, 1);
  EXPECT_EQ(late, 1);
  Frames(5);  // Enough time for several physics steps.
  EXPECT_EQ(frame, 1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(fixed, 1);
}

TEST_F(Administration_UpdateTest, PhysicsLoopsRunEveryStepUntilStopped) {
  int steps = 0;
  Scheduler().Add_Fixed(Administration_Update::Loop{[&] { ++steps; }, "MapDongTai7"});
  Frames(6);  // 0.1 s of frames: five steps of 0.02 s.
  EXPECT_EQ(steps, 5);
  Scheduler().Stop_Fixed("MapDongTai7");
  Frames(6);
  EXPECT_EQ(steps, 5);
}

TEST_F(Administration_UpdateTest, StopRemovesEveryLoopWithTheIdAndOnlyThose) {
  // Ids need not be unique, and the whole id must match: stopping "QiuUP1" removes "a" and "c" but
  // keeps "QiuUP12", which merely starts the same.
  Scheduler().Add_Late(Note("a"), "QiuUP1");
  Scheduler().Add_Late(Note("b"), "QiuUP12");
  Scheduler().Add_Late(Note("c"), "QiuUP1");
  Scheduler().Stop_Late("QiuUP1");
  Scheduler().Stop_Late("Missing");
  EXPECT_EQ(Frame(), Journal{"b"});
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Infos().empty());
}

TEST_F(Administration_UpdateTest, ChangesDuringAPassFollowTheIndexWalk) {
  struct Case {
    const char* name;
    std::function<void(Administration_UpdateTest&)> setUp;
    Journal firstFrame;
    Journal secondFrame;
  };
  const Case cases[] = {
      {"a late loop stopping itself makes the next loop wait a frame",
       [](Administration_UpdateTest& t) {
         // "self" at index 0 removes itself, "next" slides into index 0, and the walk goes on at
         // index 1 with "last". The second frame starts again at index 0 and finds "next".
         t.Scheduler().Add_Late(
             [&t] {
               t.journal_.push_back("self");
               t.Scheduler().Stop_Late("self");
             },
             "self");
         t.Scheduler().Add_Late(t.Note("next"), "next");
         t.Scheduler().Add_Late(t.Note("last"), "last");
       },
       {"self", "last"},
       {"next", "last"}},
      {"a loop appended during the pass runs in that pass",
       [](Administration_UpdateTest& t) {
         auto added = std::make_shared<bool>(false);
         t.Scheduler().Add_Updata(
             [&t, added] {
               t.journal_.push_back("adder");
               if (std::exchange(*added, true)) return;
               // Appended at index 1 while the walk stands at index 0, so the walk still reaches
               // it. The flag keeps later frames from adding more copies.
               t.Scheduler().Add_Updata(t.Note("added"), "added");
             },
             "adder");
       },
       {"adder", "added"},
       {"adder", "added"}},
      {"a loop that restarts itself runs again at the end of the pass",
       [](Administration_UpdateTest& t) {
         auto restarted = std::make_shared<bool>(false);
         std::function<void()> tween = [&t] { t.journal_.push_back("tween"); };
         t.Scheduler().Add_Late(
             [&t, restarted, tween] {
               tween();
               if (std::exchange(*restarted, true)) return;
               // Removes the entry that is running, yet the next line still uses its captures, so
               // the scheduler has to keep a running action alive until it returns.
               t.Scheduler().Stop_Late("tween");
               t.Scheduler().Add_Late(tween, "tween");
             },
             "tween");
         t.Scheduler().Add_Late(t.Note("other"), "other");
       },
       // Its removal moved "other" into its place, so "other" waits for the next frame.
       {"tween", "tween"},
       {"other", "tween"}},
      {"a loop without action is removed by its id, and the next one waits a frame",
       [](Administration_UpdateTest& t) {
         // The walk drops this entry at index 0, "after" moves there, and index 1 is already past
         // the end, so the first frame writes nothing.
         t.Scheduler().Add_Updata(nullptr, "empty");
         t.Scheduler().Add_Updata(t.Note("after"), "after");
       },
       {},
       {"after"}},
      {"a one-shot action added by a one-shot action runs in the same pass",
       [](Administration_UpdateTest& t) {
         t.Scheduler().Add_Late([&t] {
           t.journal_.push_back("first");
           t.Scheduler().Add_Late(t.Note("second"));
         });
       },
       {"first", "second"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene().Destroy(Scheduler().GetGameObject());  // The previous case's loops go with it.
    Frames(1);
    c.setUp(*this);
    EXPECT_EQ(Frame(), c.firstFrame);
    EXPECT_EQ(Frame(), c.secondFrame);
  }
}

}  // namespace
