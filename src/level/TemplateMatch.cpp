#include "level/TemplateMatch.h"

#include "level/Tool.h"
#include "platform/scene/Template.h"

namespace TemplateMatch {

Choice Choose(std::string_view recordName,
              const std::vector<std::shared_ptr<const engine::Template>>& templates) {
  using Kind = Choice::Kind;
  for (std::size_t i = 0; i < templates.size(); ++i) {
    if (i == 1 && Tool::DuiBiString(recordName, kMapDongTai)) return {Kind::MapDongTai, -1};
    if (Tool::DuiBiString(recordName, templates[i]->Name())) return {Kind::Copy, int(i)};
  }
  // With fewer than two templates the "MapDongTai" test has not been reached yet.
  if (templates.size() < 2 && Tool::DuiBiString(recordName, kMapDongTai))
    return {Kind::MapDongTai, -1};
  return {};
}

}  // namespace TemplateMatch
