#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;
struct _FcConfig;  // fontconfig's FcConfig

namespace engine {

/// A glyph's bitmap and placement at one pixel size.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen position to the bitmap's top-left corner (y down, as fonts count).
  int offsetX = 0;
  int offsetY = 0;
  float advance = 0.0f;
  /// width * height coverage bytes, rows from the top.
  std::vector<std::uint8_t> coverage;
};

/// The fonts text is drawn with. The first font is the one that covers Chinese, Japanese, Korean,
/// Cyrillic and Latin; a character it lacks is looked up through fontconfig and drawn with
/// whichever installed font has it, loaded on first need.
class FontLibrary {
 public:
  /// Nothing usable when fontconfig finds no font at all (error line); Rasterise then gives
  /// empty glyphs.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool HasFont() const { return !fonts_.empty(); }
  /// The glyph of `codepoint` at a height of `pixelSize` pixels (ascent to descent).
  GlyphBitmap Rasterise(char32_t codepoint, float pixelSize);
  /// Line metrics of the first font at `pixelSize`: distance from the top of a line to its
  /// baseline, and from one baseline to the next.
  float Ascent(float pixelSize) const;
  float LineHeight(float pixelSize) const;

 private:
  struct Font {
    std::vector<unsigned char> data;
    std::unique_ptr<stbtt_fontinfo> info;
  };
  /// The font holding `codepoint` (its index in fonts_), or -1.
  int FontFor(char32_t codepoint);
  bool LoadFont(const std::string& file, int faceIndex);
  /// The installed font fontconfig finds best for `codepoint`, or "" (face index through `face`).
  std::string FindFontFile(char32_t codepoint, const char* family, int& face) const;

  _FcConfig* config_;
  std::vector<Font> fonts_;
  std::unordered_map<std::string, int> loadedFiles_;
  std::unordered_map<char32_t, int> fontOf_;
};

}  // namespace engine
