/*
 * Tests switch groups, which show or hide their children, and the switch pieces that trigger them.
 * A group with event 0 hides its children one frame after it is created, and each later toggle
 * inverts every child separately. A piece reacts to the ball entering it by toggling the groups
 * that carry its number and swapping its own two looks. Most checks therefore run a frame first
 * and then compare the children's active flags in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/contact/CollisionListener.h"
#include "level/KaiGuanKongZhiID.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

namespace {

/// Switch groups of three children and the switch pieces that toggle them.
using Flags = std::vector<bool>;

class KaiGuanTest : public mechanismstest::MechanismsTest {
 protected:
  /// A group head carrying a switch group from its template, with children "A", "B", "C".
  engine::GameObject& Group(std::int32_t shiJian, std::int32_t kaiGuanID) {
    return Spawn(
        {{"name", "Gate"},
         {"components",
          {{{"type", "KaiGuanKongZhiID"}, {"shiJian", shiJian}, {"kaiGuanID", kaiGuanID}}}},
         {"children", {{{"name", "A"}}, {{"name", "B"}}, {{"name", "C"}}}}});
  }
  static std::vector<bool> Shown(const engine::GameObject& group) {
    std::vector<bool> shown;
    // Reads each direct child's own flag, in template order, so the result lines up with A, B, C.
    for (int i = 0; i < group.ChildCount(); ++i) shown.push_back(group.Child(i).ActiveSelf());
    return shown;
  }
  static KaiGuanKongZhiID& Switch(engine::GameObject& group) {
    return *group.GetComponent<KaiGuanKongZhiID>();
  }
  /// A switch piece numbered `kaiGuanID`, with its two looks "Off" and "On".
  engine::GameObject& Piece(std::int32_t kaiGuanID) {
    return Spawn({{"name", "KaiGuan"},
                  {"components",
                   {{{"type", "BoxCollider"}, {"isTrigger", true}},
                    {{"type", "KaiGuanEntity"},
                     {"kaiGuanID", kaiGuanID},
                     {"offLook", "#Off"},
                     {"onLook", "#On"}}}},
                  {"children", {{{"name", "Off"}}, {{"name", "On"}}}}});
  }
  /// Which of a piece's looks show: {off, on}.
  static Flags Looks(const engine::GameObject& piece) {
    // Relies on the child order in Piece: "Off" is child 0 and "On" is child 1.
    return {piece.Child(0).ActiveSelf(), piece.Child(1).ActiveSelf()};
  }
  /// An object named `name` entering `piece`, as the contact relay reports it.
  void Enter(engine::GameObject& piece, const std::string& name) {
    // Each call makes a new roller and calls the piece's relay slot directly, without a physics
    // step. The piece must already have stored its handler there, so spawn it first.
    engine::GameObject& roller = Scene().CreateObject(name);
    auto& collider = roller.AddComponent<engine::SphereCollider>();
    CollisionListener::Get(piece).actionTriggerEnter(collider);
  }
};

TEST_F(KaiGuanTest, EventZeroHidesTheChildrenAFrameLaterAndTogglesInvertEachOne) {
  engine::GameObject& group = Group(0, 7);
  EXPECT_EQ(Shown(group), Flags({true, true, true})) << "idle until a frame has passed";
  Frames(1);
  EXPECT_EQ(Shown(group), Flags({false, false, false}));

  struct Case {
    const char* name;
    Flags before;
    Flags after;
  };
  // The mixed row tells inverting from a plain show-all or hide-all: only B is shown before, and
  // only B is hidden after.
  const Case cases[] = {{"all hidden", {false, false, false}, {true, true, true}},
                        {"all shown", {true, true, true}, {false, false, false}},
                        {"one already shown", {false, true, false}, {true, false, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) group.Child(i).SetActive(c.before[std::size_t(i)]);
    Switch(group).ShiJian_class();
    EXPECT_EQ(Shown(group), c.after);
  }
}

TEST_F(KaiGuanTest, OtherEventsLeaveTheChildrenAlone) {
  // With event 2 neither the delayed start nor a toggle changes anything, so B, hidden by hand,
  // stays the only hidden child.
  engine::GameObject& group = Group(2, 7);
  group.Child(1).SetActive(false);
  Frames(2);
  EXPECT_EQ(Shown(group), Flags({true, false, true}));
  Switch(group).ShiJian_class();
  EXPECT_EQ(Shown(group), Flags({true, false, true}));
}

TEST_F(KaiGuanTest, TheLoadersSettingsOfTheSameFrameDecide) {
  // The loader adds the behaviour by name and hands it the file's strings in the same frame.
  engine::GameObject& group = Spawn({{"name", "Gate"}, {"children", {{{"name", "A"}}}}});
  auto* added = static_cast<KaiGuanKongZhiID*>(group.AddComponent("KaiGuanKongZhiID"));
  ASSERT_NE(added, nullptr);
  // The strings are set before any frame has run, so they are in place when the delayed start
  // acts, and child A stays shown.
  ASSERT_TRUE(added->SetZhi({"0", "2", "7"}));
  Frames(1);
  EXPECT_EQ(Shown(group), Flags({true}));
  EXPECT_EQ(added->GetZhi(), std::vector<std::string>({"0", "2", "7"}));
}

TEST_F(KaiGuanTest, TheBallOnASwitchPieceTogglesEveryGroupOfItsNumber) {
  engine::GameObject& first = Group(0, 1);
  engine::GameObject& second = Group(0, 1);
  engine::GameObject& other = Group(0, 2);
  engine::GameObject& piece = Piece(1);
  // This frame runs the delayed start, which hides the children of all three groups. The toggles
  // below invert from that state.
  Frames(1);
  EXPECT_EQ(Looks(piece), Flags({true, false})) << "off at the start";

  Enter(piece, "RollingBox");
  EXPECT_EQ(Shown(first), Flags({false, false, false})) << "only the ball switches";
  EXPECT_EQ(Looks(piece), Flags({true, false}));

  // Both groups numbered 1 flip to shown, while the group numbered 2 stays hidden.
  Enter(piece, "Sphere");
  EXPECT_EQ(Shown(first), Flags({true, true, true}));
  EXPECT_EQ(Shown(second), Flags({true, true, true}));
  EXPECT_EQ(Shown(other), Flags({false, false, false}));
  EXPECT_EQ(Looks(piece), Flags({false, true}));

  // Every entry toggles, with no leaving needed in between, so a second one returns the groups and
  // the looks to where they began.
  Enter(piece, "Sphere");
  EXPECT_EQ(Shown(first), Flags({false, false, false}));
  EXPECT_EQ(Looks(piece), Flags({true, false}));
}

}  // namespace
