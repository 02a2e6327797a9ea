/*
 * Decodes coloured runs into code points, gathers them into lines that start at x = 0, and then
 * moves each line to its place in the rectangle. Line widths and the number of lines are known
 * only after wrapping, so alignment is a second pass.
 */
#include "platform/render/TextLayout.h"

namespace engine {
namespace {

struct Line {
  std::vector<PlacedGlyph> glyphs;
  float width = 0.0f;
};

// Alignments count row by row, three to a row: 5 is column 2 (right) of row 1 (middle).
int Column(Text::Alignment alignment) {
  return int(alignment) % 3;
}
int Row(Text::Alignment alignment) {
  return int(alignment) / 3;
}

/// Breaks `line` before its glyph `at` (dropping a space there) and returns the rest, moved back
/// to the start of a line.
Line SplitLine(Line& line, std::size_t at, const FontMetrics& metrics) {
  // With advances of 10, breaking "ab cd" at its space (index 2) gives a shift of 30: "cd" moves
  // to pens 0 and 10, and both lines are 20 wide.
  Line rest;
  std::size_t from = at;
  if (from < line.glyphs.size() && line.glyphs[from].codepoint == U' ') ++from;
  float shift = from < line.glyphs.size() ? line.glyphs[from].pen.x : line.width;
  for (std::size_t i = from; i < line.glyphs.size(); ++i) {
    PlacedGlyph glyph = line.glyphs[i];
    glyph.pen.x -= shift;
    rest.glyphs.push_back(glyph);
  }
  rest.width = line.width - shift;
  line.glyphs.resize(at);
  line.width = line.glyphs.empty()
                   ? 0.0f
                   : line.glyphs.back().pen.x + metrics.advance(line.glyphs.back().codepoint);
  return rest;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Keeps the payload bits of the lead byte: E4 BD A0 gives 4, then 0x13D, then 0x4F60.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && i + std::size_t(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
      valid = (next & 0xC0) == 0x80;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    decoded.push_back(valid ? codepoint : U'\uFFFD');
    // After a malformed sequence only one byte is skipped, so decoding picks up again at the next
    // valid lead.
    i += valid ? std::size_t(length) : 1;
  }
  return decoded;
}

std::vector<PlacedGlyph> LayOutText(const std::vector<TextRun>& runs, const Rect& rect,
                                    Text::Alignment alignment, const FontMetrics& metrics) {
  std::vector<Line> lines(1);
  for (const TextRun& run : runs) {
    for (char32_t codepoint : DecodeUtf8(run.text)) {
      if (codepoint == U'\n') {
        lines.emplace_back();
        continue;
      }
      Line& line = lines.back();
      float advance = metrics.advance(codepoint);
      // A space may overhang the edge; the next glyph then breaks the line there and the space is
      // dropped.
      if (line.width + advance > rect.size.x && !line.glyphs.empty() && codepoint != U' ') {
        std::size_t at = line.glyphs.size();
        // Stops at index 1, so the line being broken keeps at least one glyph.
        for (std::size_t i = line.glyphs.size(); i-- > 1;)
          if (line.glyphs[i].codepoint == U' ') {
            at = i;
            break;
          }
        Line rest = SplitLine(line, at, metrics);
        lines.push_back(std::move(rest));
      }
      // Fetched again because push_back may have moved the lines and left `line` dangling.
      Line& current = lines.back();
      current.glyphs.push_back({codepoint, {current.width, 0.0f}, run.color});
      current.width += advance;
    }
  }

  float blockHeight = metrics.lineHeight * float(lines.size());
  float top = rect.Max().y;
  // Three lines of 20 centred on y = 100 start at 130; with an ascent of 15 their baselines are
  // 115, 95 and 75.
  if (Row(alignment) == 1) top = rect.Center().y + blockHeight * 0.5f;
  if (Row(alignment) == 2) top = rect.min.y + blockHeight;
  std::vector<PlacedGlyph> placed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float left = rect.min.x;
    if (Column(alignment) == 1) left = rect.Center().x - line.width * 0.5f;
    if (Column(alignment) == 2) left = rect.Max().x - line.width;
    float baseline = top - metrics.ascent - metrics.lineHeight * float(i);
    for (PlacedGlyph glyph : line.glyphs) {
      if (glyph.codepoint == U' ') continue;
      glyph.pen += glm::vec2(left, baseline);
      placed.push_back(glyph);
    }
  }
  return placed;
}

}  // namespace engine
