/*
 * Follows a level from a hand-laid scene to a level file and back to a scene. BianLi turns the
 * children of a root object into a flat list of records, LevelFile turns text into padded bytes,
 * and the view's Up rebuilds the objects from the saved file for comparison with the authored
 * ones. The round trip depends on the export having been saved under the name that Up reads.
 * FanBianLi, the second loader, is checked to build under its own object without opening pages.
 */
#include <gtest/gtest.h>

#include "framework/ui/BaseActivityUI.h"
#include "level/BianLi.h"
#include "level/CheckpointView.h"
#include "level/ChuanSongClass.h"
#include "level/FanBianLi.h"
#include "level/KaiGuanKongZhiID.h"
#include "level/LevelFile.h"
#include "platform/scene/Scene.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

using engine::GameObject;
using engine::LogLevel;

class BianLiTest : public LevelFixture {
 protected:
  /// A level laid out by hand: Road (with MapDongTai and two coins, one of them holding a
  /// grandchild), an inactive Gate with a switch group, and a Coin carrying teleporter data.
  GameObject& LayOut() {
    GameObject& root = Scene().CreateObject("LevelRoot");
    GameObject& road = Scene().CreateObject("Road", &root);
    // Road is moved, turned and stretched before its children are placed; done afterwards, it
    // would carry them away from the positions given below.
    road.GetTransform().SetPosition({1.5f, -2, 3});
    road.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    road.GetTransform().SetLocalScale({2, 1, 2});
    road.SetTag("Respawn");
    Scene().CreateObject("MapDongTai", &road).GetTransform().SetPosition({0, 7, 0});
    GameObject& coin = Scene().CreateObject("Coin (3)", &road);
    coin.GetTransform().SetPosition({4, 0.25f, -1});
    // A grandchild of the root's child: the export goes no deeper than direct children, so this
    // must not turn up as a record.
    Scene().CreateObject("Sparkle", &coin);
    Scene().CreateObject("Coin (4)", &road).SetActive(false);
    GameObject& gate = Scene().CreateObject("Gate", &root);
    auto& group = gate.AddComponent<KaiGuanKongZhiID>();
    group.shiJian = 0;
    group.kaiGuanID = 4;
    gate.SetActive(false);
    GameObject& pad = Scene().CreateObject("Coin", &root);
    pad.AddComponent<ChuanSongClass>().id = 2;
    return root;
  }
};

TEST_F(BianLiTest, ExportsHeadsAndTheirDirectChildren) {
  WuTi level = BianLi::Export(LayOut());
  // Three heads and Road's three direct children make six records; each head is followed by its
  // own children.
  ASSERT_EQ(level.wuTiZus.size(), 6u);
  std::vector<std::string> names;
  std::vector<std::int32_t> groups;
  for (const WuTiZu& record : level.wuTiZus) {
    names.push_back(record.fangKuais.name);
    groups.push_back(record.guangXi);
  }
  // Number suffixes are dropped: "Coin (3)" and "Coin (4)" both become "Coin", the name their
  // template is looked up by.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Road", "MapDongTai", "Coin", "Coin", "Gate", "Coin"}));
  // The group number is the head's index under the root, and children take over their head's.
  EXPECT_EQ(groups, (std::vector<std::int32_t>{0, 0, 0, 0, 1, 2}));
  EXPECT_FALSE(level.wuTiZus[3].fangKuais.setActive);

  const WuTiZu& gate = level.wuTiZus[4];
  EXPECT_FALSE(gate.fangKuais.setActive);
  ASSERT_EQ(gate.wuTiLei.size(), 1u);
  EXPECT_EQ(gate.wuTiLei[0].type, "KaiGuanKongZhiID");
  EXPECT_EQ(gate.wuTiLei[0].shuJu, (std::vector<std::string>{"0", "0", "4"}));
  ASSERT_EQ(level.wuTiZus[5].wuTiLei.size(), 1u);
  // The teleporter is recorded by type alone: the id 2 set in LayOut does not reach the record.
  EXPECT_EQ(level.wuTiZus[5].wuTiLei[0], WuTiLei("ChuanSongClass", {}));
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "KaiGuanKongZhiID Gate"));
}

TEST_F(BianLiTest, ASixteenByteTextBecomesAThirtyTwoByteFile) {
  // The two spaces in the brackets bring the text to exactly 16 bytes. A text that fills its block
  // gets a whole further block of padding, hence 32 bytes, so that decoding can tell where it
  // ends.
  const std::string text = R"({"wuTiZus":[  ]})";
  ASSERT_EQ(text.size(), 16u);
  std::vector<std::uint8_t> bytes = LevelFile::EncodeText(text);
  EXPECT_EQ(bytes.size(), 32u);
  EXPECT_EQ(LevelFile::DecodeText(bytes).text, text);
}

TEST_F(BianLiTest, ExportThenLoadPlacesEveryObjectAsLaidOut) {
  GameObject& root = LayOut();
  auto& exporter = root.AddComponent<BianLi>();
  // Up(5) below reads the file of this name.
  exporter.GuangKa = "V5";
  ASSERT_TRUE(exporter.DiTuJson());
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "保存成功"));
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "6"));

  view_->Up(5);
  // Two recorded pages mark the end of a load.
  ASSERT_TRUE(FramesUntil([&] { return BaseActivityUI::UI.size() == 2; }));
  std::vector<GameObject*> built;
  for (GameObject* head : Heads()) {
    built.push_back(head);
    for (int i = 0; i < head->ChildCount(); ++i) built.push_back(&head->Child(i));
  }
  // Collected in the same order as `built`, head first and then its children, so that equal
  // indexes mean the same object.
  std::vector<const GameObject*> authored;
  for (int g = 0; g < root.ChildCount(); ++g) {
    authored.push_back(&root.Child(g));
    for (int i = 0; i < root.Child(g).ChildCount(); ++i)
      authored.push_back(&root.Child(g).Child(i));
  }
  ASSERT_EQ(built.size(), authored.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    SCOPED_TRACE(authored[i]->Name());
    const engine::Transform& a = authored[i]->GetTransform();
    const engine::Transform& b = built[i]->GetTransform();
    EXPECT_NEAR(glm::distance(a.Position(), b.Position()), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(a.Rotation(), b.Rotation())), 1.0f, 1e-6f);
    EXPECT_EQ(a.LocalScale(), b.LocalScale());
    // Copies are named after their template; MapDongTai is the template's own child.
    std::string name = FangKuai::TrimName(authored[i]->Name());
    EXPECT_EQ(built[i]->Name(), name == "MapDongTai" ? name : name + "(Clone)");
    EXPECT_EQ(a.GetGameObject().ActiveSelf(), b.GetGameObject().ActiveSelf());
    EXPECT_EQ(a.GetGameObject().Tag(), b.GetGameObject().Tag());
  }
}

TEST_F(BianLiTest, ARefusedSaveStopsTheExport) {
  GameObject& root = LayOut();
  auto& exporter = root.AddComponent<BianLi>();
  // The folder does not exist, which makes the write fail.
  exporter.GuangKa = "missing/V1";
  EXPECT_FALSE(exporter.DiTuJson());
  EXPECT_FALSE(log_.Contains(LogLevel::Info, "保存成功"));
  // A read of a missing file logs this error, so its absence shows that nothing was read back
  // after the refused write.
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "读取的文件不存在！"));
}

TEST_F(BianLiTest, FanBianLiBuildsItsLevelUnderItsOwnObject) {
  WuTi level;
  level.wuTiZus = {Record("Road", 0), Record("Coin", 0), Record("Gate", 1)};
  // The component below is given no level number; 23 is the one it opens by itself.
  WriteLevel(23, level);
  // The stand-alone loader takes its templates from "Prefabs".
  WriteResource("Prefabs/Road.prefab.json", R"({"name":"Road"})");
  WriteResource("Prefabs/Coin.prefab.json", R"({"name":"Coin"})");
  WriteResource("Prefabs/Gate.prefab.json", R"({"name":"Gate"})");
  GameObject& stage = Scene().CreateObject("Stage");
  stage.AddComponent<FanBianLi>();
  ASSERT_TRUE(FramesUntil([&] { return stage.ChildCount() == 2; }));
  // The second head exists by now, but the routine needs further frames before its progress is
  // full.
  Frames(3);
  EXPECT_EQ(stage.Child(0).Name(), "Road(Clone)");
  // This Road prefab has no child of its own, so the one child is the Coin of group 0.
  EXPECT_EQ(stage.Child(0).ChildCount(), 1);
  EXPECT_EQ(stage.Child(1).Name(), "Gate(Clone)");
  EXPECT_EQ(stage.GetComponent<FanBianLi>()->Progress(), 1.0f);
  EXPECT_TRUE(BaseActivityUI::UI.empty());
}

}  // namespace
}  // namespace leveltest
