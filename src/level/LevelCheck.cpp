/*
 * Walks the records in the builder's grouping, a head followed by neighbours with its guangXi, and
 * collects problem lines without creating scene objects. Run chooses a template for each record
 * and passes those that fit to CheckBehaviours, which tries their data on temporary behaviours. An
 * empty result means that no problem was found.
 */
#include "level/LevelCheck.h"

#include <algorithm>

#include "level/ChuanSongClass.h"
#include "level/JingTaiLei.h"
#include "level/KaiGuanKongZhiID.h"
#include "level/TemplateMatch.h"
#include "platform/scene/Template.h"

namespace {

using Kind = TemplateMatch::Choice::Kind;

std::string Where(std::size_t index, const WuTiZu& record) {
  return "record " + std::to_string(index) + " (" + record.fangKuais.name + "): ";
}

void CheckBehaviours(std::size_t index, const WuTiZu& record, std::vector<std::string>& problems) {
  for (const WuTiLei& entry : record.wuTiLei) {
    int number = JingTaiLei::ShiFouShiLei(entry.type);
    // The loader hands switch data to the behaviour; teleporter data is only carried, but a
    // malformed one would not survive a round through the behaviour either.
    bool refused = (number == 0 && !KaiGuanKongZhiID().SetZhi(entry.shuJu)) ||
                   (number == 4 && !entry.shuJu.empty() && !ChuanSongClass().SetZhi(entry.shuJu));
    if (refused)
      problems.push_back(Where(index, record) + entry.type +
                         " data is malformed: " + std::to_string(entry.shuJu.size()) + " strings");
  }
}

// Looks at the direct children of the template's root, not at deeper nodes.
bool HasChild(const engine::Template& head, std::string_view name) {
  const auto& children = head.Root().children;
  return std::any_of(children.begin(), children.end(),
                     [&](const engine::Template::Node& child) { return child.name == name; });
}

}  // namespace

std::vector<std::string> LevelCheck::Run(
    const WuTi& level, const std::vector<std::shared_ptr<const engine::Template>>& templates) {
  std::vector<std::string> problems;
  const std::vector<WuTiZu>& records = level.wuTiZus;
  // The loop header has no increment because the inner loop leaves i on the first record of the
  // next group.
  for (std::size_t i = 0; i < records.size();) {
    const std::int32_t group = records[i].guangXi;
    TemplateMatch::Choice head = TemplateMatch::Choose(records[i].fangKuais.name, templates);
    if (head.kind == Kind::Copy)
      CheckBehaviours(i, records[i], problems);
    else
      problems.push_back(Where(i, records[i]) + (head.kind == Kind::None
                                                     ? "no template matches the name"
                                                     : "a group head cannot be MapDongTai"));
    for (++i; i < records.size() && records[i].guangXi == group; ++i) {
      const WuTiZu& member = records[i];
      TemplateMatch::Choice choice = TemplateMatch::Choose(member.fangKuais.name, templates);
      // The head is tested first because its index is used to look up a template further down,
      // which is meaningful only for a Copy. Members of a skipped head therefore get this one
      // line, whatever else is wrong with them.
      if (head.kind != Kind::Copy)
        problems.push_back(Where(i, member) + "member of group " + std::to_string(group) +
                           ", whose head is skipped");
      else if (choice.kind == Kind::None)
        problems.push_back(Where(i, member) + "no template matches the name");
      else if (choice.kind == Kind::MapDongTai &&
               !HasChild(*templates[std::size_t(head.index)], TemplateMatch::kMapDongTai))
        problems.push_back(Where(i, member) + "the head has no MapDongTai child");
      else
        CheckBehaviours(i, member, problems);
    }
  }
  return problems;
}
