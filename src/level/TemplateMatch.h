#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Template;
}

/// How a level record finds its object: the first template whose name the record's name matches
/// (Tool::DuiBiString), except that a record named "MapDongTai" that the first template does not
/// match stands for its head's existing child of that name.
namespace TemplateMatch {

/// The name of a head's child that a record places instead of copying a template.
inline constexpr std::string_view kMapDongTai = "MapDongTai";

struct Choice {
  enum class Kind { Copy, MapDongTai, None };
  Kind kind = Kind::None;
  /// The template to copy, for Kind::Copy.
  int index = -1;
};

Choice Choose(std::string_view recordName,
              const std::vector<std::shared_ptr<const engine::Template>>& templates);

}  // namespace TemplateMatch
