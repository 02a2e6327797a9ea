/*
 * Converts integers and colours between settings text and values. Both parsers check every
 * character they are given and return none on a mismatch, not a partial value.
 */
#include "level/ZhiText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ZhiText {

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  // std::from_chars accepts a leading "-" but not a "+".
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, as in "12a"; a number beyond 32 bits is refused
  // through the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<glm::vec4> ParseHtmlColour(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha stays 1 when the text has only the six colour digits.
  glm::vec4 colour(1.0f);
  for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    if (error != std::errc() || end != text.data() + i + 2) return std::nullopt;
    colour[glm::length_t(channel)] = float(value) / 255.0f;
  }
  return colour;
}

std::string FormatColour(const glm::vec4& colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (glm::length_t i = 0; i < 4; ++i) {
    // For example, 0.5 gives 127.5, which rounds to 128 and is written "80".
    int value = int(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f));
    text += kDigits[value >> 4];
    text += kDigits[value & 15];
  }
  return text;
}

}  // namespace ZhiText
