/*
 * Reads an HTML colour pair by pair into floats, giving up at the first bad digit.
 */
#include "platform/core/HtmlColour.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<glm::vec4> ParseHtmlColour(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  glm::vec4 colour(1.0f);
  for (std::size_t i = 1; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // With i at 1, 3, 5 and 7, i / 2 picks components 0 to 3; "80" gives 8 * 16 + 0 = 128, about
    // 0.502.
    colour[glm::length_t(i / 2)] = float(high * 16 + low) / 255.0f;
  }
  return colour;
}

}  // namespace engine
