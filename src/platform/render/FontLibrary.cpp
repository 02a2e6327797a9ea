/*
 * Finds fonts through fontconfig, reads them with stb_truetype and turns characters into coverage
 * bitmaps. The constructor loads one primary font; FontFor adds others when a character is missing
 * from those already loaded, and remembers its choice for each character. Rasterise builds on that
 * choice, while the line metrics come from the first font alone. With no font at all, the methods
 * return empty glyphs and plain sizes instead of failing.
 */
#include "platform/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <stb/stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace engine {
namespace {

// One file covers every language the game ships in; DejaVu fills in symbols it lacks.
constexpr const char* kPrimaryFamily = "WenQuanYi Micro Hei";

}  // namespace

FontLibrary::FontLibrary() : config_(FcInitLoadConfigAndFonts()) {
  int face = 0;
  // The search asks for a Chinese character, so a system without the named family can still yield
  // another font that has it. Only if that fails is a font with Latin letters accepted.
  std::string primary = FindFontFile(U'中', kPrimaryFamily, face);
  if (primary.empty() || !LoadFont(primary, face)) {
    primary = FindFontFile(U'A', "sans-serif", face);
    if (primary.empty() || !LoadFont(primary, face)) Log::Error("no font found for UI text");
  }
}

FontLibrary::~FontLibrary() {
  if (config_) FcConfigDestroy(config_);
}

// Returns the file of a TrueType font that has the character, or an empty string. The face number,
// which picks one font out of a collection file, is written only on success.
std::string FontLibrary::FindFontFile(char32_t codepoint, const char* family, int& face) const {
  if (!config_) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcCharSet* charset = FcCharSetCreate();
  FcCharSetAddChar(charset, FcChar32(codepoint));
  FcPatternAddCharSet(pattern, FC_CHARSET, charset);
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  FcCharSet* matched = nullptr;
  // Fontconfig returns its closest match even if the character is absent from it, so the character
  // set of the match is checked as well.
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &matched) == FcResultMatch &&
      FcCharSetHasChar(matched, FcChar32(codepoint))) {
    // The path belongs to the match, so it is copied before the match is destroyed.
    file = reinterpret_cast<const char*>(path);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &face) != FcResultMatch) face = 0;
  }
  if (match) FcPatternDestroy(match);
  FcCharSetDestroy(charset);
  FcPatternDestroy(pattern);
  return file;
}

bool FontLibrary::LoadFont(const std::string& file, int faceIndex) {
  // A collection holds several faces, so the key joins both parts: face 1 of "a.ttc" is "a.ttc#1".
  // A face that is already loaded counts as success.
  std::string key = file + "#" + std::to_string(faceIndex);
  if (loadedFiles_.contains(key)) return true;
  std::ifstream stream(file, std::ios::binary);
  Font font;
  font.data.assign(std::istreambuf_iterator<char>(stream), {});
  font.info = std::make_unique<stbtt_fontinfo>();
  int offset = stbtt_GetFontOffsetForIndex(font.data.data(), faceIndex);
  if (font.data.empty() || offset < 0 ||
      !stbtt_InitFont(font.info.get(), font.data.data(), offset)) {
    Log::Error("cannot read font " + file);
    return false;
  }
  loadedFiles_[key] = int(fonts_.size());
  // The font info points into the bytes of font.data. Moving the vector keeps its buffer, so those
  // pointers stay valid when fonts_ grows; a copy of the bytes would not do.
  fonts_.push_back(std::move(font));
  return true;
}

// Tries the loaded fonts in order, then the system. The result is -1 only when no font is loaded.
int FontLibrary::FontFor(char32_t codepoint) {
  if (auto it = fontOf_.find(codepoint); it != fontOf_.end()) return it->second;
  int found = -1;
  for (std::size_t i = 0; i < fonts_.size() && found < 0; ++i)
    if (stbtt_FindGlyphIndex(fonts_[i].info.get(), int(codepoint))) found = int(i);
  if (found < 0 && !fonts_.empty()) {
    int face = 0;
    std::string file = FindFontFile(codepoint, "sans-serif", face);
    if (!file.empty() && LoadFont(file, face)) {
      int index = loadedFiles_[file + "#" + std::to_string(face)];
      // The file may have been loaded before, so its index comes from the map, and the glyph is
      // checked in the font itself rather than taken on fontconfig's word.
      if (stbtt_FindGlyphIndex(fonts_[std::size_t(index)].info.get(), int(codepoint)))
        found = index;
    }
  }
  // Characters no font has draw as the first font's missing-glyph box.
  if (found < 0 && !fonts_.empty()) found = 0;
  // Fallbacks are remembered too, so a character that no font has costs one system search and not
  // one per use.
  fontOf_[codepoint] = found;
  return found;
}

GlyphBitmap FontLibrary::Rasterise(char32_t codepoint, float pixelSize) {
  GlyphBitmap glyph;
  int index = FontFor(codepoint);
  if (index < 0) return glyph;
  const stbtt_fontinfo* info = fonts_[std::size_t(index)].info.get();
  float scale = stbtt_ScaleForPixelHeight(info, pixelSize);
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(info, int(codepoint), &advance, &bearing);
  glyph.advance = float(advance) * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(info, int(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  glyph.width = x1 - x0;
  glyph.height = y1 - y0;
  // Offsets run from the pen position on the baseline with y pointing down, so the top of a letter
  // above the baseline has a negative offsetY.
  glyph.offsetX = x0;
  glyph.offsetY = y0;
  // A space ends here: it has an advance but no pixels.
  if (glyph.width <= 0 || glyph.height <= 0) return glyph;
  glyph.coverage.resize(std::size_t(glyph.width * glyph.height));
  stbtt_MakeCodepointBitmap(info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                            scale, scale, int(codepoint));
  return glyph;
}

// Measured on the first font even when a character comes from another, so text of mixed fonts
// shares one baseline.
float FontLibrary::Ascent(float pixelSize) const {
  if (fonts_.empty()) return pixelSize;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(fonts_[0].info.get(), &ascent, &descent, &gap);
  return float(ascent) * stbtt_ScaleForPixelHeight(fonts_[0].info.get(), pixelSize);
}

float FontLibrary::LineHeight(float pixelSize) const {
  if (fonts_.empty()) return pixelSize;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(fonts_[0].info.get(), &ascent, &descent, &gap);
  // The descent is negative below the baseline, so subtracting it adds height. An ascent of 800, a
  // descent of -200 and a gap of 100 at 20 pixels give a scale of 0.02 and a line of 22.
  return float(ascent - descent + gap) * stbtt_ScaleForPixelHeight(fonts_[0].info.get(), pixelSize);
}

}  // namespace engine
