#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

/// Text forms of behaviour settings in level files (the `shuJu` strings).
namespace ZhiText {

/// A decimal 32-bit integer with an optional sign and surrounding blanks; none otherwise.
std::optional<std::int32_t> ParseInt32(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case) as a colour in [0, 1]; none otherwise.
std::optional<glm::vec4> ParseHtmlColour(std::string_view text);
/// Eight upper-case hexadecimal digits RRGGBBAA, each channel rounded into 0–255.
std::string FormatColour(const glm::vec4& colour);

}  // namespace ZhiText
