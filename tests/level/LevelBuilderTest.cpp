/*
 * Builds small levels in memory with LevelBuilder and checks the objects that end up under a
 * holder object, plus the errors logged on the way. Each test makes its records, hands them to
 * Builder() along with the fixture's three templates, and steps the builder one group at a time.
 * The first record of a group becomes a child of the holder, its head, and the later ones become
 * children of that head. Assertions therefore read as paths such as holder, head, member.
 */
#include <gtest/gtest.h>

#include "level/KaiGuanKongZhiID.h"
#include "level/LevelBuilder.h"
#include "level/LevelTypes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Identity rotation, unit scale, active and "Untagged", so a test spells out only what it is
// about. Records that share a group number must stand next to each other in the tests' lists, with
// the head first.
WuTiZu Record(const std::string& name, std::int32_t group, std::vector<WuTiLei> behaviours = {},
              glm::vec3 position = {}) {
  return WuTiZu(FangKuai(position, {1, 0, 0, 0}, {1, 1, 1}, name, true, "Untagged"), group,
                std::move(behaviours));
}

class LevelBuilderTest : public testsupport::RuntimeTest {
 protected:
  // The base fixture is constructed before the members, so Scene() can already create the object
  // that holder_ refers to.
  LevelBuilderTest() : holder_(Scene().CreateObject("Checkpoint")) {
    // Registered before the templates are read, so that Switch's behaviour is known.
    RegisterLevelTypes();
    templates_ = {
        Make({{"name", "Road"}, {"children", {{{"name", "MapDongTai"}}}}}),
        Make({{"name", "Coin"}}),
        Make({{"name", "Switch"},
              {"components", {{{"type", "KaiGuanKongZhiID"}, {"shiJian", 2}, {"kaiGuanID", 9}}}}}),
    };
  }

  static std::shared_ptr<const engine::Template> Make(const nlohmann::json& json) {
    return engine::Template::FromJson(json, "Prefabs/Checkpoint/" + json["name"].get<std::string>(),
                                      nullptr);
  }

  // The label "V7" comes back in the logged messages that tests compare in full. The callback
  // captures this fixture, so the builder must not outlive it; tests keep it as a local.
  LevelBuilder Builder(std::vector<WuTiZu> records) {
    WuTi level;
    level.wuTiZus = std::move(records);
    return LevelBuilder(
        std::move(level), templates_, holder_, "V7",
        [this](const std::shared_ptr<const engine::Template>& source, GameObject& parent) {
          return &source->Instantiate(Scene(), &parent);
        });
  }

  /// Runs every group without waiting; false when a group fails.
  static bool BuildAll(LevelBuilder& builder) {
    // Each BeginGroup() is paired with one FinishGroup() before HasNextGroup() is asked again.
    // Stopping at the first failure leaves the remaining groups unbuilt.
    while (builder.HasNextGroup()) {
      builder.BeginGroup();
      if (!builder.FinishGroup()) return false;
    }
    return true;
  }

  GameObject& holder_;
  LevelBuilder::Templates templates_;
};

TEST_F(LevelBuilderTest, GroupsBecomeHeadsWithTheirMembers) {
  // Three groups: Road with two coins, a lone Coin, and Road with one coin. The numbered suffix as
  // in "Coin (1)" does not keep a record from matching the template Coin.
  LevelBuilder builder = Builder({Record("Road", 0), Record("Coin (1)", 0), Record("Coin (2)", 0),
                                  Record("Coin", 1), Record("Road (3)", 2), Record("Coin", 2)});
  EXPECT_EQ(builder.Progress(), 0.0f);
  ASSERT_TRUE(BuildAll(builder));
  EXPECT_EQ(builder.Progress(), 1.0f);
  ASSERT_EQ(holder_.ChildCount(), 3);
  EXPECT_EQ(holder_.Child(0).Name(), "Road(Clone)");
  // The template's own child comes first, then the members in record order.
  ASSERT_EQ(holder_.Child(0).ChildCount(), 3);
  EXPECT_EQ(holder_.Child(0).Child(1).Name(), "Coin(Clone)");
  EXPECT_EQ(holder_.Child(0).Child(2).Name(), "Coin(Clone)");
  EXPECT_EQ(holder_.Child(1).Name(), "Coin(Clone)");
  EXPECT_EQ(holder_.Child(1).ChildCount(), 0);
  // One child from the Road template plus the single Coin of group 2.
  EXPECT_EQ(holder_.Child(2).ChildCount(), 2);
}

TEST_F(LevelBuilderTest, GroupNumbersNeedNotBeConsecutive) {
  LevelBuilder builder = Builder({Record("Road", 5), Record("Coin", 5), Record("Coin", 9)});
  ASSERT_TRUE(BuildAll(builder));
  ASSERT_EQ(holder_.ChildCount(), 2);
  // Groups 5 and 9 land at holder positions 0 and 1. The count of 2 is MapDongTai from the Road
  // template plus the one Coin.
  EXPECT_EQ(holder_.Child(0).ChildCount(), 2);
  EXPECT_EQ(holder_.Child(1).ChildCount(), 0);
}

TEST_F(LevelBuilderTest, PlacementIsInWorldSpace) {
  // The head is moved, turned and scaled so that a mix-up of local and world space shows. Taken as
  // local to this head, the member's (10, 1, -3) would scale to (20, 2, -6), turn to (-6, 2, -20)
  // and end at (4, 2, -20).
  WuTiZu head(FangKuai({10, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)),
                       {2, 2, 2}, "Road", true, "Respawn"),
              0);
  WuTiZu member(FangKuai({10, 1, -3}, {1, 0, 0, 0}, {0.5f, 1, 1}, "Coin (4)", false, "Finish"), 0);
  LevelBuilder builder = Builder({head, member});
  ASSERT_TRUE(BuildAll(builder));
  GameObject& coin = holder_.Child(0).Child(1);
  EXPECT_NEAR(glm::distance(coin.GetTransform().Position(), glm::vec3(10, 1, -3)), 0.0f, 1e-5f);
  // The member stays unturned in the world although its parent is turned by 90 degrees. The dot
  // product is not wrapped in an absolute value, so the negated quaternion, which is the same
  // rotation, would fail here.
  EXPECT_NEAR(glm::dot(coin.GetTransform().Rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f);
  // Scale is the exception to world placement: 0.5 is stored as the local scale, without dividing
  // by the head's 2.
  EXPECT_EQ(coin.GetTransform().LocalScale(), glm::vec3(0.5f, 1, 1));
  EXPECT_FALSE(coin.ActiveSelf());
  EXPECT_EQ(coin.Tag(), "Finish");
  EXPECT_EQ(holder_.Child(0).Tag(), "Respawn");
}

TEST_F(LevelBuilderTest, MapDongTaiPlacesTheHeadsOwnChild) {
  LevelBuilder builder = Builder({Record("Road", 0), Record("MapDongTai", 0, {}, {0, 4, 0})});
  ASSERT_TRUE(BuildAll(builder));
  GameObject& road = holder_.Child(0);
  // Still one child: the record moved the one that came with the template instead of adding a
  // copy.
  ASSERT_EQ(road.ChildCount(), 1);
  EXPECT_EQ(road.Child(0).Name(), "MapDongTai");
  EXPECT_EQ(road.Child(0).GetTransform().Position(), glm::vec3(0, 4, 0));
}

TEST_F(LevelBuilderTest, UnmatchedRecordsAreSkippedWithTheirMembers) {
  // Gate matches nothing, so group 0 yields no head and its Coin goes too. In group 1 the head is
  // a Coin, which has no child to place, so two of its members are dropped while the head stays.
  // With group 2 that leaves two heads.
  LevelBuilder builder = Builder({Record("Gate", 0), Record("Coin", 0), Record("Coin", 1),
                                  Record("MapDongTai", 1), Record("Lamp", 1), Record("Coin", 2)});
  // Skipped records are logged but do not fail the build. The indexes in the messages count
  // through the whole level, not within a group.
  ASSERT_TRUE(BuildAll(builder));
  ASSERT_EQ(holder_.ChildCount(), 2);
  EXPECT_EQ(holder_.Child(0).ChildCount(), 0);
  const std::vector<std::string> expected = {
      "level V7 record 0 (Gate) skipped: no template matches the name",
      "level V7 record 1 (Coin) skipped: its group head is skipped",
      "level V7 record 3 (MapDongTai) skipped: the head has no MapDongTai child",
      "level V7 record 4 (Lamp) skipped: no template matches the name",
  };
  EXPECT_EQ(log_.Texts(LogLevel::Error), expected);
}

TEST_F(LevelBuilderTest, SwitchGroupsTakeTheFileSettings) {
  // The second and third strings end up in shiJian and kaiGuanID, so {"0", "1", "5"} gives 1 and
  // 5. The unknown type and the unreadable ChuanSongClass data do not stop the build.
  LevelBuilder builder =
      Builder({Record("Coin", 0,
                      {WuTiLei("KaiGuanKongZhiID", {"0", "1", "5"}), WuTiLei("Unknown", {"x"}),
                       WuTiLei("ChuanSongClass", {"4", "bad", "data"})}),
               Record("Switch", 1, {WuTiLei("KaiGuanKongZhiID", {"0", "0", "3"})})});
  ASSERT_TRUE(BuildAll(builder));
  auto added = holder_.Child(0).GetComponents<KaiGuanKongZhiID>();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0]->shiJian, 1);
  EXPECT_EQ(added[0]->kaiGuanID, 5);
  // A template that already carries the behaviour gets no second one.
  auto carried = holder_.Child(1).GetComponents<KaiGuanKongZhiID>();
  ASSERT_EQ(carried.size(), 1u);
  // The values 2 and 9 from the template's JSON are replaced by the record's 0 and 3.
  EXPECT_EQ(carried[0]->shiJian, 0);
  EXPECT_EQ(carried[0]->kaiGuanID, 3);
}

TEST_F(LevelBuilderTest, RefusedSwitchDataEndsTheBuild) {
  LevelBuilder builder =
      Builder({Record("Road", 0), Record("Coin", 0, {WuTiLei("KaiGuanKongZhiID", {"0", "x", "1"})}),
               Record("Coin", 0), Record("Coin", 1)});
  builder.BeginGroup();
  EXPECT_FALSE(builder.FinishGroup());
  // The template's own child plus one coin: the record after the refused one adds nothing.
  EXPECT_EQ(holder_.Child(0).ChildCount(), 2);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "level V7 record 1 (Coin)"));
}

}  // namespace
