/*
 * Checks two pure lookups that need no built scene: which template a record name selects, and
 * which problems a whole level has against a template list. The templates are parsed from tiny
 * JSON objects holding just names and children. LevelCheck::Run returns one text per problem, so
 * the tests compare whole lists, including their order.
 */
#include <gtest/gtest.h>

#include "level/LevelCheck.h"
#include "level/TemplateMatch.h"
#include "platform/scene/Template.h"
#include "tests/support/TestRuntime.h"

namespace {

using Templates = std::vector<std::shared_ptr<const engine::Template>>;
using Kind = TemplateMatch::Choice::Kind;

std::shared_ptr<const engine::Template> Make(const std::string& name,
                                             std::vector<std::string> children = {}) {
  // The children matter only by name: a MapDongTai record is valid only under a head whose
  // template has a child of that name.
  nlohmann::json json = {{"name", name}, {"children", nlohmann::json::array()}};
  for (const std::string& child : children) json["children"].push_back({{"name", child}});
  return engine::Template::FromJson(json, "Prefabs/Checkpoint/" + name, nullptr);
}

WuTiZu Record(const std::string& name, std::int32_t group, std::vector<WuTiLei> behaviours = {}) {
  return WuTiZu(FangKuai({}, {1, 0, 0, 0}, {1, 1, 1}, name, true, "Untagged"), group,
                std::move(behaviours));
}

class LevelCheckTest : public testsupport::RuntimeTest {};

TEST_F(LevelCheckTest, ChooseTakesTheFirstMatchingTemplate) {
  // MapDongTai stands last here on purpose: it has a template at index 3, yet the name is settled
  // by its special rule and reports index -1. "Coin (2)" gives index 1, the earlier of the two
  // Coin entries.
  Templates templates = {Make("Road"), Make("Coin"), Make("Coin(Clone)"), Make("MapDongTai")};
  struct Case {
    const char* name;
    Kind kind;
    int index;
  };
  const Case cases[] = {
      {"Road (4)", Kind::Copy, 0},          {"Coin", Kind::Copy, 1},  {"Coin (2)", Kind::Copy, 1},
      {"MapDongTai", Kind::MapDongTai, -1}, {"Gate", Kind::None, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateMatch::Choice choice = TemplateMatch::Choose(c.name, templates);
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.index, c.index);
  }
  // Only the first template is tried before the "MapDongTai" rule.
  Templates first = {Make("MapDongTai"), Make("Road")};
  // As the first template it is copied like any other; with an empty list the special rule still
  // applies.
  EXPECT_EQ(TemplateMatch::Choose("MapDongTai", first).kind, Kind::Copy);
  EXPECT_EQ(TemplateMatch::Choose("MapDongTai", {}).kind, Kind::MapDongTai);
}

TEST_F(LevelCheckTest, AGoodLevelHasNoProblems) {
  Templates templates = {Make("Road", {"MapDongTai"}), Make("Coin")};
  WuTi level;
  level.wuTiZus = {Record("Road", 0, {WuTiLei("KaiGuanKongZhiID", {"0", "0", "4"})}),
                   Record("MapDongTai", 0), Record("Coin (1)", 0),
                   Record("Coin", 1, {WuTiLei("ChuanSongClass", {}), WuTiLei("Other", {"x"})})};
  EXPECT_EQ(LevelCheck::Run(level, templates), std::vector<std::string>{});
}

TEST_F(LevelCheckTest, ReportsEachProblemWithItsRecordIndex) {
  Templates templates = {Make("Road"), Make("Coin")};
  WuTi level;
  // Indexes run through the whole list, as in the expected texts. Groups 0 and 1 fail by name,
  // group 2 by the "x" in its switch data, group 3 because MapDongTai needs a head above it, and
  // group 4 by "red". Malformed ChuanSongClass data is reported here although LevelBuilder builds
  // past it. Records 2 and 5 still count as heads, and record 2 has no problem of its own.
  level.wuTiZus = {
      Record("Gate", 0),       Record("Coin", 0),
      Record("Road", 1),       Record("MapDongTai", 1),
      Record("Lamp", 1),       Record("Coin", 2, {WuTiLei("KaiGuanKongZhiID", {"0", "x", "1"})}),
      Record("MapDongTai", 3), Record("Coin", 4, {WuTiLei("ChuanSongClass", {"4", "red", "1"})}),
  };
  std::vector<std::string> problems = LevelCheck::Run(level, templates);
  const std::vector<std::string> expected = {
      "record 0 (Gate): no template matches the name",
      "record 1 (Coin): member of group 0, whose head is skipped",
      "record 3 (MapDongTai): the head has no MapDongTai child",
      "record 4 (Lamp): no template matches the name",
      "record 5 (Coin): KaiGuanKongZhiID data is malformed: 3 strings",
      "record 6 (MapDongTai): a group head cannot be MapDongTai",
      "record 7 (Coin): ChuanSongClass data is malformed: 3 strings",
  };
  EXPECT_EQ(problems, expected);
}

}  // namespace
