/*
 * Packs rasterised glyphs into one CPU-side coverage image and mirrors it in a single-channel
 * texture. Get serves a glyph from the cache or rasterises it, copies it into the image and widens
 * a range of dirty rows. Upload sends just those rows, so call it after the Get calls of a batch
 * and before drawing with them. Construction, Upload and destruction need a current GL context.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/render/FontLibrary.h"

namespace engine {

GlyphAtlas::GlyphAtlas(FontLibrary& fonts)
    : fonts_(&fonts), pixels_(std::size_t(kSize) * kSize, 0) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
  glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  cursor_ = {1, 1};
  rowHeight_ = 0;
  // Marks every row dirty, so the next Upload also wipes the old glyphs from the texture.
  dirtyTop_ = 0;
  dirtyBottom_ = kSize;
}

GlyphAtlas::Glyph GlyphAtlas::Get(char32_t codepoint, int pixelSize) {
  auto key = std::pair(codepoint, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  GlyphBitmap bitmap = fonts_->Rasterise(codepoint, float(pixelSize));
  // A glyph larger than the whole atlas is not drawn rather than breaking the rest.
  if (bitmap.width + 2 > kSize || bitmap.height + 2 > kSize) bitmap.width = bitmap.height = 0;
  // Shelves: glyphs fill a row left to right; a one-texel gap keeps neighbours from bleeding.
  if (cursor_.x + bitmap.width + 1 > kSize) {
    // With a row at y 1 whose tallest glyph is 20, the next starts at 1 + 20 + 1 = 22.
    cursor_ = {1, cursor_.y + rowHeight_ + 1};
    rowHeight_ = 0;
  }
  if (cursor_.y + bitmap.height + 1 > kSize) Clear();
  Glyph glyph;
  glyph.size = {bitmap.width, bitmap.height};
  glyph.offset = {bitmap.offsetX, bitmap.offsetY};
  glyph.advance = bitmap.advance;
  for (int row = 0; row < bitmap.height; ++row)
    std::copy_n(bitmap.coverage.begin() + std::ptrdiff_t(row) * bitmap.width, bitmap.width,
                pixels_.begin() + std::ptrdiff_t(cursor_.y + row) * kSize + cursor_.x);
  // A 10 × 20 glyph at (1, 1) spans 1/2048 to 11/2048 across and 1/2048 to 21/2048 down.
  glyph.uvTopLeft = glm::vec2(cursor_) / float(kSize);
  glyph.uvBottomRight = glm::vec2(cursor_ + glyph.size) / float(kSize);
  dirtyTop_ = std::min(dirtyTop_, cursor_.y);
  dirtyBottom_ = std::max(dirtyBottom_, cursor_.y + bitmap.height);
  cursor_.x += bitmap.width + 1;
  rowHeight_ = std::max(rowHeight_, bitmap.height);
  return glyphs_[key] = glyph;
}

GLuint GlyphAtlas::Upload() {
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (dirtyTop_ < dirtyBottom_) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, kSize, dirtyBottom_ - dirtyTop_, GL_RED,
                    GL_UNSIGNED_BYTE, pixels_.data() + std::ptrdiff_t(dirtyTop_) * kSize);
    // An empty range: the min and max in the next Get then take that glyph's rows as they are.
    dirtyTop_ = kSize;
    dirtyBottom_ = 0;
  }
  return texture_;
}

}  // namespace engine
