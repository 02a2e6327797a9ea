/*
 * Tests teleporter pads that send the ball to another pad with the same pair number. Each pad's
 * view has a flag b that says whether it is armed: arriving on a pad disarms it, and the ball
 * leaving arms it again. Some tests roll a body onto a pad and let the physics step report the
 * contact, while others call Entering or Leaving directly. The views are listed in the static
 * ChuanShong, so pads of a closed level must not linger there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "gameplay/mechanisms/ChuanSongView.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

namespace {

using mechanismstest::ExpectNear;

/// Pads along x, a ball (or another rolling object) far from them.
class ChuanSongViewTest : public mechanismstest::MechanismsTest {
 protected:
  /// A teleporter pad with pair number `id` at (x, 0, 0).
  engine::GameObject& Pad(std::int32_t id, float x) {
    return Spawn({{"name", "ChuanSong"},
                  {"components",
                   {{{"type", "Transform"}, {"localPosition", {x, 0.0f, 0.0f}}},
                    {{"type", "BoxCollider"}, {"isTrigger", true}},
                    {{"type", "ChuanSongEntity"}, {"id", id}}}}});
  }
  /// A body without gravity, so only the test and the pads move it.
  engine::GameObject& Roller(const std::string& name) {
    return Spawn({{"name", name},
                  {"components",
                   {{{"type", "Transform"}, {"localPosition", {0.0f, 0.0f, -20.0f}}},
                    {{"type", "Rigidbody"}, {"useGravity", false}},
                    {{"type", "SphereCollider"}, {"radius", 0.25f}}}}});
  }
  static ChuanSongView& View(engine::GameObject& pad) {
    // The result is dereferenced unchecked, so pass only objects made by Pad.
    return *BaseActivity::GetClassObject<ChuanSongView>(&pad);
  }
  static engine::Collider& ColliderOf(engine::GameObject& object) {
    return *object.GetComponent<engine::Collider>();
  }
  /// Puts `object` at `where` and runs one physics step, so the contacts are found there.
  void RollTo(engine::GameObject& object, const glm::vec3& where) {
    object.GetTransform().SetPosition(where);
    Step();
  }
};

TEST_F(ChuanSongViewTest, TwoPadsSendTheBallToAndFroWithoutBouncing) {
  engine::GameObject& a = Pad(1, 0.0f);
  engine::GameObject& b = Pad(1, 10.0f);
  engine::GameObject& ball = Roller("Sphere");
  // One step with the ball still away at z = -20, so that moving it onto the pad afterwards counts
  // as entering.
  Step();

  RollTo(ball, {0, 0, 0});
  ExpectNear(ball.GetTransform().Position(), {10, 0, 0});
  // The ball arrives inside b's trigger, which would send it straight back if b were still armed.
  EXPECT_FALSE(View(b).b);
  EXPECT_TRUE(View(a).b) << "the pad the ball came from stays armed";

  // Further steps on the disarmed pad must leave the ball where it is.
  for (int i = 0; i < 3; ++i) Step();
  ExpectNear(ball.GetTransform().Position(), {10, 0, 0});

  RollTo(ball, {10, 0, -20});
  EXPECT_TRUE(View(b).b) << "leaving the pad arms it again";
  RollTo(ball, {10, 0, 0});
  ExpectNear(ball.GetTransform().Position(), {0, 0, 0});
  EXPECT_FALSE(View(a).b);
}

TEST_F(ChuanSongViewTest, ThePartnerIsTheFirstOtherPadOfThePair) {
  engine::GameObject& a = Pad(1, 0.0f);
  engine::GameObject& b = Pad(1, 10.0f);
  engine::GameObject& c = Pad(1, 20.0f);
  engine::GameObject& lone = Pad(2, 30.0f);
  engine::GameObject& ball = Roller("Sphere");
  struct Case {
    const char* name;
    engine::GameObject* entered;
    glm::vec3 arrival;
  };
  // The search takes the first pad of the same number that is not the entered one. From A that is
  // B, but from both B and C it is A, so C is never reached. The lone pad has number 2 and finds
  // nobody, which leaves the ball at z = -20.
  const Case cases[] = {{"A leads to B", &a, {10, 0, 0}},
                        {"B leads to A", &b, {0, 0, 0}},
                        {"C leads to A", &c, {0, 0, 0}},
                        {"no partner: stays", &lone, {0, 0, -20}}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ball.GetTransform().SetPosition({0, 0, -20});
    // Each teleport disarms the pad it arrives on, so all are armed again to keep the rows
    // independent.
    for (engine::GameObject* pad : {&a, &b, &c, &lone}) View(*pad).b = true;
    View(*row.entered).Entering(ColliderOf(ball));
    ExpectNear(ball.GetTransform().Position(), row.arrival);
  }
}

TEST_F(ChuanSongViewTest, OnlyTheBallIsSentAndOnlyTheBallArms) {
  Pad(1, 0.0f);
  engine::GameObject& b = Pad(1, 10.0f);
  engine::GameObject& box = Roller("RollingBox");
  Step();
  // The box differs from the ball only in its object name, yet it stays put. That b is still armed
  // shows that nothing arrived there.
  RollTo(box, {0, 0, 0});
  ExpectNear(box.GetTransform().Position(), {0, 0, 0});
  EXPECT_TRUE(View(b).b);

  // Disarmed by hand, because the box never teleports and so would not have done it.
  View(b).b = false;
  View(b).Leaving(ColliderOf(box));
  EXPECT_FALSE(View(b).b);
}

TEST_F(ChuanSongViewTest, AClosedLevelsPadsAreNoPartners) {
  // The old level's pads go with their head, without hooks of their own, as member copies do.
  engine::GameObject& oldLevel = Scene().CreateObject("OldLevel");
  Spawn({{"name", "ChuanSong"},
         {"components",
          {{{"type", "Transform"}, {"localPosition", {0.0f, 0.0f, 40.0f}}},
           {{"type", "BoxCollider"}, {"isTrigger", true}},
           {{"type", "ChuanSongEntity"}, {"id", 1}}}}},
        &oldLevel);
  // This pad is removed through _Destroy, the old level's pad by destroying its parent. Both have
  // number 1 and were created before the new pads, so a leftover entry would draw the ball to x =
  // 50 or z = 40 instead of x = 10.
  engine::GameObject& half = Pad(1, 50.0f);
  BaseActivity::_Destroy(&half);
  Scene().Destroy(oldLevel);
  Step();

  engine::GameObject& a = Pad(1, 0.0f);
  Pad(1, 10.0f);
  engine::GameObject& ball = Roller("Sphere");
  View(a).Entering(ColliderOf(ball));
  ExpectNear(ball.GetTransform().Position(), {10, 0, 0});
  EXPECT_EQ(ChuanSongView::ChuanShong.size(), 2u);
}

}  // namespace
