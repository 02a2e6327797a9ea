/*
 * Checks the parts of level records that work on strings: trimming instance names, matching a
 * record's name to a template's, numbering the behaviour classes, and the string lists a behaviour
 * writes with GetZhi and reads back with SetZhi. The tests build their own objects and share no
 * state, so their order does not matter. In the tests that walk a table, SCOPED_TRACE names the
 * failing row.
 */
#include <gtest/gtest.h>

#include "level/ChuanSongClass.h"
#include "level/FangKuai.h"
#include "level/JingTaiLei.h"
#include "level/KaiGuanKongZhiID.h"
#include "level/Tool.h"
#include "level/WuTiLei.h"

namespace {

// The cut falls at the first space followed by a bracket: "Road (1) (2)" keeps "Road", while
// "Cube(1)" has no space and stays whole. What the brackets hold need not be a number, and " (1)"
// leaves an empty name.
TEST(FangKuaiTest, ConstructorTrimsTheInstanceSuffix) {
  struct Case {
    const char* given;
    const char* stored;
  };
  const Case cases[] = {
      {"Coin (12)", "Coin"},  {"Coin", "Coin"},     {"Road (1) (2)", "Road"},
      {"Cube(1)", "Cube(1)"}, {"Gate (A)", "Gate"}, {"", ""},
      {"(1)", "(1)"},         {" (1)", ""},         {"平台 (3)", "平台"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    FangKuai placement({1, 2, 3}, {1, 0, 0, 0}, {4, 5, 6}, c.given, true, "Finish");
    EXPECT_EQ(placement.Name(), c.stored);
    EXPECT_EQ(placement.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(placement.LocalScale(), glm::vec3(4, 5, 6));
    EXPECT_TRUE(placement.SetActive());
    EXPECT_EQ(placement.Tag(), "Finish");
  }
}

// A record may carry a " (2)" suffix and a template a "(Clone)" ending, and neither counts in the
// match. The rest must agree exactly, including case. "Coin (Clone)" with a space is not taken as
// that ending.
TEST(ToolTest, DuiBiStringMatchesRecordNamesToTemplateNames) {
  struct Case {
    const char* record;
    const char* templateName;
    bool match;
  };
  const Case cases[] = {
      {"Coin (2)", "Coin", true},        {"Coin", "Coin(Clone)", true},
      {"Coin (2)", "Coin(Clone)", true}, {"Coin", "Coins", false},
      {"coin", "Coin", false},           {"Cube(1)", "Cube", false},
      {"Cube(1)", "Cube(1)", true},      {"Road (1) (2)", "Road", true},
      {"Coin", "Coin (Clone)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " / " + c.templateName);
    EXPECT_EQ(Tool::DuiBiString(c.record, c.templateName), c.match);
  }
}

// The lookup is exact: another case or a trailing space gives -1. The number is also the first
// string a behaviour writes, "0" for KaiGuanKongZhiID and "4" for ChuanSongClass.
TEST(JingTaiLeiTest, ShiFouShiLeiNumbersTheConfigurableBehaviours) {
  const std::pair<const char*, int> cases[] = {
      {"KaiGuanKongZhiID", 0}, {"WuTiYIDongXiaoGuo", 1}, {"KaiGuanShiJian", 2}, {"ChuFa", 3},
      {"ChuanSongClass", 4},   {"kaiguankongzhiid", -1}, {"Transform", -1},     {"", -1},
      {"ChuanSongClass ", -1},
  };
  for (const auto& [name, number] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(JingTaiLei::ShiFouShiLei(name), number);
  }
}

TEST(WuTiLeiTest, StoresTheShortClassName) {
  EXPECT_EQ(WuTiLei("KaiGuanKongZhiID", {}).type, "KaiGuanKongZhiID");
  EXPECT_EQ(WuTiLei("game::KaiGuanKongZhiID", {}).type, "KaiGuanKongZhiID");
  EXPECT_EQ(WuTiLei("Game.Level.ChuanSongClass", {"4"}).type, "ChuanSongClass");
  EXPECT_EQ(WuTiLei("ChuFa", {"3"}).ShuJu(), std::vector<std::string>{"3"});
}

TEST(KaiGuanKongZhiIDTest, DataStrings) {
  KaiGuanKongZhiID group;
  group.shiJian = 0;
  group.kaiGuanID = 7;
  EXPECT_EQ(group.GetZhi(), (std::vector<std::string>{"0", "0", "7"}));

  // The first string is the type number and is not read.
  EXPECT_TRUE(group.SetZhi({"0", "1", "5"}));
  EXPECT_EQ(group.shiJian, 1);
  EXPECT_EQ(group.kaiGuanID, 5);
  // The limits of what parses: the smallest 32-bit value and a leading plus sign are both
  // accepted.
  EXPECT_TRUE(group.SetZhi({"x", "-2147483648", "+12"}));
  EXPECT_EQ(group.shiJian, -2147483648);
  EXPECT_EQ(group.kaiGuanID, 12);
}

TEST(KaiGuanKongZhiIDTest, MalformedDataIsRefusedAndChangesNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"0", "a", "1"},          {"0", "1", ""}, {"0", "1.5", "1"},
      {"0", "2147483648", "1"}, {"0", "1"},     {},
      {"0", "0x10", "1"},
  };
  for (const auto& data : cases) {
    SCOPED_TRACE(::testing::PrintToString(data));
    KaiGuanKongZhiID group;
    // Values that no row contains, so a partial write would show. In {"0", "1", ""} the second
    // string is good, and shiJian would turn 1 if it were stored before the third was checked.
    group.shiJian = 3;
    group.kaiGuanID = 4;
    EXPECT_FALSE(group.SetZhi(data));
    EXPECT_EQ(group.shiJian, 3);
    EXPECT_EQ(group.kaiGuanID, 4);
  }
}

TEST(ChuanSongClassTest, DataStrings) {
  ChuanSongClass pad;
  pad.color = {1, 0, 0, 1};
  pad.id = 3;
  EXPECT_EQ(pad.GetZhi(), (std::vector<std::string>{"4", "FF0000FF", "3"}));

  // Lower-case hex digits are read too. The pairs are red, green, blue and alpha: 80 is 128 and 40
  // is 64, each divided by 255.
  EXPECT_TRUE(pad.SetZhi({"4", "00ff8040", "9"}));
  EXPECT_EQ(pad.color, glm::vec4(0.0f, 1.0f, 128 / 255.0f, 64 / 255.0f));
  EXPECT_EQ(pad.id, 9);
  // Six digits leave out the alpha, which then counts as FF, as the text written back shows.
  EXPECT_TRUE(pad.SetZhi({"4", "336699", "1"}));
  EXPECT_EQ(pad.GetZhi()[1], "336699FF");

  EXPECT_FALSE(pad.SetZhi({"4", "GG0000FF", "1"}));
  EXPECT_FALSE(pad.SetZhi({"4", "FF0000FF", "one"}));
  EXPECT_EQ(pad.id, 1);
}

}  // namespace
