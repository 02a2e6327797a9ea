#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace engine {

/// One character placed by TextLayout: its pen position on the baseline, y up.
struct PlacedGlyph {
  char32_t codepoint;
  glm::vec2 pen;
  glm::vec4 color;
};

/// Font measures in the layout's units.
struct FontMetrics {
  std::function<float(char32_t)> advance;
  /// Top of a line to its baseline.
  float ascent;
  /// Baseline to baseline.
  float lineHeight;
};

/// Lays coloured runs out in a rectangle: lines break at '\n' and wrap at the rectangle's width,
/// at the last space of the line where there is one (else between any two characters, as Chinese
/// and Japanese wrap), and the block is aligned inside the rectangle. Text that is too tall
/// overflows the rectangle rather than being cut.
std::vector<PlacedGlyph> LayOutText(const std::vector<TextRun>& runs, const Rect& rect,
                                    Text::Alignment alignment, const FontMetrics& metrics);

/// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
