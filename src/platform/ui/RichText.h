#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text drawn in one colour.
struct TextRun {
  std::string text;
  glm::vec4 color{1.0f};
  bool operator==(const TextRun&) const = default;
};

/// Splits rich text into coloured runs. `<color=#rrggbb>` (or `#rrggbbaa`) ... `</color>` pairs
/// may nest; a closing tag ends the innermost open one. Text outside every tag has `baseColour`.
/// A tag that is not closed, a closing tag without an opening one, and any tag this does not know
/// stay in the text as written, as the UI toolkit shows them. Adjacent runs of equal colour merge.
std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColour);

}  // namespace engine
