#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// An HTML colour "#rrggbb" or "#rrggbbaa" (hex digits of either case) as RGBA components in
/// [0, 1], alpha 1 when it is not given; nothing for any other text.
std::optional<glm::vec4> ParseHtmlColour(std::string_view text);

}  // namespace engine
