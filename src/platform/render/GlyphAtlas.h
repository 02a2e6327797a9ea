#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <utility>
#include <vector>

#include "platform/render/Gl.h"

namespace engine {

class FontLibrary;

/// One texture holding every glyph drawn so far, each rasterised at the pixel size it is shown
/// at, added when first needed. When the texture is full it starts again empty: the glyphs of the
/// frames that follow fill it anew.
class GlyphAtlas {
 public:
  struct Glyph {
    /// Texture coordinates of the bitmap's top-left and bottom-right corners.
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvBottomRight{0.0f};
    glm::ivec2 size{0};
    /// From the pen position to the bitmap's top-left corner, y down.
    glm::ivec2 offset{0};
    float advance = 0.0f;
  };

  static constexpr int kSize = 2048;

  explicit GlyphAtlas(FontLibrary& fonts);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  Glyph Get(char32_t codepoint, int pixelSize);
  FontLibrary& Fonts() { return *fonts_; }
  /// Sends the glyphs added since the last call to the GPU; returns the texture (one channel of
  /// coverage).
  GLuint Upload();

 private:
  void Clear();

  FontLibrary* fonts_;
  GLuint texture_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  glm::ivec2 cursor_{1, 1};
  int rowHeight_ = 0;
  int dirtyTop_ = kSize;
  int dirtyBottom_ = 0;
};

}  // namespace engine
