#include <gtest/gtest.h>

#include "platform/render/FontLibrary.h"

namespace {

TEST(FontLibraryTest, HasRealGlyphsForEveryLanguageTheGameShips) {
  engine::FontLibrary fonts;
  ASSERT_TRUE(fonts.HasFont());
  // A code point no font has draws as the missing-glyph box; real glyphs must look different.
  engine::GlyphBitmap missing = fonts.Rasterise(U'\U0010FFFD', 32.0f);
  const std::pair<const char*, char32_t> letters[] = {{"Chinese", U'中'}, {"Japanese", U'あ'},
                                                      {"Korean", U'한'},  {"Cyrillic", U'Ж'},
                                                      {"Latin", U'A'},    {"accented", U'é'}};
  for (const auto& [language, codepoint] : letters) {
    SCOPED_TRACE(language);
    engine::GlyphBitmap glyph = fonts.Rasterise(codepoint, 32.0f);
    EXPECT_FALSE(glyph.coverage.empty());
    EXPECT_GT(glyph.advance, 0.0f);
    EXPECT_NE(glyph.coverage, missing.coverage);
  }
}

}  // namespace
