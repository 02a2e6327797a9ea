/*
 * Draws a scene's images and texts as coloured, textured triangles in screen pixels, y up. Draw
 * walks the graphics in drawing order; AddImage and AddText first pick a texture with UseTexture,
 * then append vertices that AddFractions counts into the last batch. Once everything is gathered,
 * the vertices go to GL in one upload and the batches are drawn in the order they were opened.
 * Shapes are described as fractions of a rectangle, so one list of points yields both positions
 * and texture coordinates.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GpuCache.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiDrawOrder.h"

namespace engine {
namespace {

// Pixels become clip coordinates: on a screen 1920 wide, x = 0 maps to -1, 960 to 0 and 1920 to 1.
// Both count y upwards, so nothing is flipped.
constexpr const char* kUiVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A coverage texture holds a glyph's opacity in its red channel; it becomes alpha over white,
// leaving the colour to the vertices.
constexpr const char* kUiFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  fragColor = vColor * (uCoverage ? vec4(1.0, 1.0, 1.0, texel.r) : texel);
}
)";

/// The sprite's pixels as texture coordinates, from the lower-left corner (textures count rows
/// from the top, the UI counts y upwards).
Rect SpriteUv(const Sprite& sprite) {
  // The negative height makes v fall as y rises: a 32 by 32 sprite at the top left of a 64 by 64
  // texture gives min (0, 0.5) and size (0.5, -0.5).
  glm::vec2 size(float(sprite.texture->Width()), float(sprite.texture->Height()));
  return {{sprite.rect.min.x / size.x, (sprite.rect.min.y + sprite.rect.size.y) / size.y},
          {sprite.rect.size.x / size.x, -sprite.rect.size.y / size.y}};
}

// Also works for a rectangle of negative size, as SpriteUv returns.
glm::vec2 At(const Rect& rect, glm::vec2 fraction) {
  return rect.min + rect.size * fraction;
}

/// Where a ray from `centre` at `angle` leaves the unit square.
glm::vec2 SquareExit(glm::vec2 centre, float angle) {
  glm::vec2 direction(std::cos(angle), std::sin(angle));
  // Longer than the unit square's diagonal (about 1.41), so one of the edges always sets the final
  // reach.
  float reach = 2.0f;
  for (int axis = 0; axis < 2; ++axis) {
    // A ray along an edge has a tiny component from rounding, such as the sine of pi. Dividing by
    // it from a centre on that edge would give a reach of 0 and collapse the ray onto the centre.
    if (std::fabs(direction[axis]) < 1e-6f) continue;
    float edge = direction[axis] > 0 ? 1.0f : 0.0f;
    reach = std::min(reach, (edge - centre[axis]) / direction[axis]);
  }
  return glm::clamp(centre + direction * reach, glm::vec2(0.0f), glm::vec2(1.0f));
}

/// The triangles (in fractions of the rectangle) of a radial fill: a fan from its centre, with a
/// ray at every corner the sweep passes so each triangle's outer side lies on one edge.
std::vector<glm::vec2> RadialFill(const Image& image) {
  float amount = image.FillAmount();
  // The mask keeps the index within the four-entry tables below.
  int origin = image.fillOrigin & 3;
  // Angles grow counter-clockwise because y points up, so a clockwise fill counts them down.
  float sign = image.fillClockwise ? -1.0f : 1.0f;
  float quarter = glm::half_pi<float>();
  glm::vec2 centre(0.5f);
  float start = 0.0f;
  float sweep = 0.0f;
  switch (image.fillMethod) {
    case Image::FillMethod::Radial360: {
      // Origins bottom, right, top, left: the fill starts pointing there.
      const float starts[] = {-quarter, 0.0f, quarter, 2.0f * quarter};
      start = starts[origin];
      sweep = 4.0f * quarter;
      break;
    }
    case Image::FillMethod::Radial180: {
      // The centre sits on the origin edge; the fill sweeps the half facing inwards.
      const glm::vec2 centres[] = {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
      const float inwards[] = {quarter, 2.0f * quarter, -quarter, 0.0f};
      centre = centres[origin];
      // Half a sweep back from the inward direction: a clockwise fill from the bottom starts at 90
      // + 90 = 180 degrees and ends at 0.
      start = inwards[origin] - sign * quarter;
      sweep = 2.0f * quarter;
      break;
    }
    default: {
      // Corners lower left, upper left, upper right, lower right; the quarter facing inwards.
      const glm::vec2 corners[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
      // In quarter turns, along the diagonal into the rectangle. Lower left, clockwise: (0.5 +
      // 0.5) quarters starts at 90 degrees and sweeps down to 0.
      const float inwards[] = {0.5f, -0.5f, -1.5f, 1.5f};
      centre = corners[origin];
      start = (inwards[origin] - sign * 0.5f) * quarter;
      sweep = quarter;
      break;
    }
  }
  sweep *= amount;
  // Steps are angles travelled since the start, whichever way the fill turns.
  std::vector<float> steps = {0.0f, sweep};
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    glm::vec2 toCorner = corner - centre;
    // A quarter fill is centred on a corner, which has no direction from itself.
    if (glm::length(toCorner) < 1e-6f) continue;
    float angle = std::atan2(toCorner.y, toCorner.x);
    // Two extra turns keep the value positive for fmod. For a half fill clockwise from the bottom,
    // the corners lie at 45, 315, 225 and 135 degrees of travel; 45 and 135 fall inside the sweep
    // of 180, which makes three triangles.
    float progress = std::fmod((angle - start) * sign + 8.0f * quarter, 4.0f * quarter);
    if (progress > 0.0f && progress < sweep) steps.push_back(progress);
  }
  // The corners were tested in a fixed order, but the fan needs neighbouring rays side by side.
  std::sort(steps.begin(), steps.end());
  std::vector<glm::vec2> triangles;
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    triangles.push_back(centre);
    triangles.push_back(SquareExit(centre, start + sign * steps[i]));
    triangles.push_back(SquareExit(centre, start + sign * steps[i + 1]));
  }
  return triangles;
}

/// The visible part of a horizontally or vertically filled image, in fractions.
Rect LinearFill(const Image& image) {
  int axis = image.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
  Rect part{{0.0f, 0.0f}, {1.0f, 1.0f}};
  part.size[axis] = image.FillAmount();
  // Origin 1 fills from the right or the top: an amount of 0.3 shows the fractions 0.7 to 1.
  // Texture coordinates use the same fractions, so the picture is uncovered rather than squeezed.
  if (image.fillOrigin == 1) part.min[axis] = 1.0f - image.FillAmount();
  return part;
}

// Two triangles sharing the diagonal from lower left to upper right, matching the GL_TRIANGLES
// call in Draw.
std::vector<glm::vec2> QuadFractions(const Rect& part) {
  glm::vec2 a = part.min, c = part.Max(), b(c.x, a.y), d(a.x, c.y);
  return {a, b, c, a, c, d};
}

}  // namespace

// Returns null when the shader does not build, before any other GL object is made. The cache is
// kept by pointer and must outlive the renderer.
std::unique_ptr<UiRenderer> UiRenderer::Create(GpuCache& cache) {
  auto shader = Shader::Build("ui", kUiVertexShader, kUiFragmentShader);
  if (!shader) return nullptr;
  return std::unique_ptr<UiRenderer>(new UiRenderer(cache, std::move(*shader)));
}

UiRenderer::UiRenderer(GpuCache& cache, Shader shader)
    : cache_(&cache), shader_(std::move(shader)), atlas_(fonts_) {
  // One white texel lets images without a sprite use the same shader: white times the vertex
  // colour is the plain colour.
  const std::uint8_t white[] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  // Must be bound before the attributes are set, since glVertexAttribPointer records the buffer
  // bound at that moment. The indices match the locations in kUiVertexShader.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
}

// Needs the GL context still current.
UiRenderer::~UiRenderer() {
  glDeleteTextures(1, &whiteTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Opens a batch unless the last one already fits. Earlier batches are not searched, because
// joining them would change what covers what: textures A, B, A make three batches.
void UiRenderer::UseTexture(GLuint texture, TextureKind kind) {
  if (!batches_.empty() && batches_.back().texture == texture && batches_.back().kind == kind)
    return;
  batches_.push_back({texture, kind, GLint(vertices_.size()), 0});
}

// Requires an open batch, so UseTexture must come first. New vertices always extend the last
// batch, which keeps its range contiguous.
void UiRenderer::AddFractions(const std::vector<glm::vec2>& fractions, const glm::mat4& toScreen,
                              const Rect& rect, const Rect& uvRect, const glm::vec4& colour) {
  for (glm::vec2 fraction : fractions) {
    glm::vec4 screen = toScreen * glm::vec4(At(rect, fraction), 0.0f, 1.0f);
    vertices_.push_back({glm::vec2(screen), At(uvRect, fraction), colour});
  }
  batches_.back().count += GLsizei(fractions.size());
}

void UiRenderer::AddQuad(const glm::mat4& toScreen, const Rect& local, const Rect& uvRect,
                         const glm::vec4& colour) {
  // Drops empty cells and blank glyphs. The texture rectangle is not tested, as its height is
  // normally negative.
  if (local.size.x <= 0.0f || local.size.y <= 0.0f) return;
  static const std::vector<glm::vec2> kWhole = QuadFractions({{0.0f, 0.0f}, {1.0f, 1.0f}});
  AddFractions(kWhole, toScreen, local, uvRect, colour);
}

void UiRenderer::AddSliced(const Sprite& sprite, const glm::mat4& toScreen, const Rect& rect,
                           const glm::vec4& colour) {
  // Border pixels keep their size (one sprite pixel per reference unit) unless the rectangle is
  // too small for both borders of an axis, which then shrink together.
  glm::vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // Borders of 20 and 20 in a width of 30 are both scaled by 30 / 40, to 15 each.
  for (int axis = 0; axis < 2; ++axis) {
    float total = low[axis] + high[axis];
    if (total > rect.size[axis] && total > 0.0f) {
      low[axis] *= rect.size[axis] / total;
      high[axis] *= rect.size[axis] / total;
    }
  }
  glm::vec2 textureSize(float(sprite.texture->Width()), float(sprite.texture->Height()));
  Rect uv = SpriteUv(sprite);
  // Edges along each axis: positions in local units and texture coordinates.
  float xs[] = {rect.min.x, rect.min.x + low.x, rect.Max().x - high.x, rect.Max().x};
  float ys[] = {rect.min.y, rect.min.y + low.y, rect.Max().y - high.y, rect.Max().y};
  // Uses the unshrunk borders, so a narrowed cell still shows its whole border.
  float us[] = {uv.min.x, uv.min.x + sprite.border.x / textureSize.x,
                uv.min.x + uv.size.x - sprite.border.z / textureSize.x, uv.min.x + uv.size.x};
  // v falls going up: for a sprite filling a texture 64 high with borders of 16, the edges are 1,
  // 0.75, 0.25 and 0.
  float vs[] = {uv.min.y, uv.min.y - sprite.border.y / textureSize.y,
                uv.min.y + uv.size.y + sprite.border.w / textureSize.y, uv.min.y + uv.size.y};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      AddQuad(
          toScreen, {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}},
          {{us[column], vs[row]}, {us[column + 1] - us[column], vs[row + 1] - vs[row]}}, colour);
}

// Chooses the geometry by image type. A sliced image without a sprite or border falls through to a
// plain quad, and one without a usable texture is filled with its colour. Fully transparent images
// add nothing, not even a batch.
void UiRenderer::AddImage(const Image& image, const glm::mat4& toScreen) {
  glm::vec4 colour = image.DrawColour();
  if (colour.a <= 0.0f) return;
  const Sprite* sprite = image.sprite && image.sprite->texture ? image.sprite.get() : nullptr;
  UseTexture(sprite ? cache_->TextureFor(sprite->texture) : whiteTexture_, TextureKind::Colour);
  Rect rect = image.DrawRect();
  Rect uv = sprite ? SpriteUv(*sprite) : Rect{{0.0f, 0.0f}, {1.0f, 1.0f}};
  switch (image.type) {
    case Image::Type::Sliced:
      if (sprite && sprite->border != glm::vec4(0.0f))
        return AddSliced(*sprite, toScreen, rect, colour);
      break;
    case Image::Type::Filled:
      if (image.fillMethod == Image::FillMethod::Horizontal ||
          image.fillMethod == Image::FillMethod::Vertical)
        return AddFractions(QuadFractions(LinearFill(image)), toScreen, rect, uv, colour);
      return AddFractions(RadialFill(image), toScreen, rect, uv, colour);
    case Image::Type::Simple:
      break;
  }
  AddQuad(toScreen, rect, uv, colour);
}

void UiRenderer::AddText(const Text& text, const glm::mat4& toScreen) {
  const RectTransform* rectTransform = text.GetRectTransform();
  if (!rectTransform || text.GetText().empty()) return;
  // Glyphs are rasterised at the size they cover on screen, so text stays sharp at any scale.
  float pixelsPerUnit = glm::length(glm::vec3(toScreen[0]));
  // At size 20 and scale 1.5 glyphs are 30 pixels tall and a pixel is 2/3 of a unit, so an advance
  // of 15 pixels lays out as 10 units. The minimum of 1 prevents a division by zero when the text
  // is scaled away.
  int pixelSize = std::max(1, int(std::lround(float(text.fontSize) * pixelsPerUnit)));
  float unitsPerPixel = float(text.fontSize) / float(pixelSize);
  FontMetrics metrics{
      [&](char32_t codepoint) { return atlas_.Get(codepoint, pixelSize).advance * unitsPerPixel; },
      atlas_.Fonts().Ascent(float(pixelSize)) * unitsPerPixel,
      atlas_.Fonts().LineHeight(float(pixelSize)) * unitsPerPixel};
  std::vector<TextRun> runs =
      text.richText ? text.Runs() : std::vector<TextRun>{{text.GetText(), text.color}};
  auto placed = LayOutText(runs, rectTransform->LocalRect(), text.alignment, metrics);
  // Uploaded after layout, whose advance lookups have already asked the atlas for these glyphs.
  UseTexture(atlas_.Upload(), TextureKind::Coverage);
  for (const PlacedGlyph& glyph : placed) {
    GlyphAtlas::Glyph entry = atlas_.Get(glyph.codepoint, pixelSize);
    glm::vec2 size = glm::vec2(entry.size) * unitsPerPixel;
    // Atlas offsets count y downwards from the baseline, hence the minus sign.
    glm::vec2 topLeft = glyph.pen + glm::vec2(entry.offset.x, -entry.offset.y) * unitsPerPixel;
    Rect local{{topLeft.x, topLeft.y - size.y}, size};
    // Starts at the glyph's lower edge with a negative height, to match the upward y of `local`.
    Rect uv{{entry.uvTopLeft.x, entry.uvBottomRight.y},
            {entry.uvBottomRight.x - entry.uvTopLeft.x, entry.uvTopLeft.y - entry.uvBottomRight.y}};
    AddQuad(toScreen, local, uv, glyph.color * text.Tint());
  }
}

void UiRenderer::Draw(const Scene& scene, glm::ivec2 size) {
  vertices_.clear();
  batches_.clear();
  const Screen& screen = Screen::Current();
  glm::mat4 referenceToScreen =
      glm::scale(glm::mat4(1.0f), glm::vec3(CanvasScaler::ScaleFactor(screen)));
  for (const UiDrawItem& item : CollectUiDrawOrder(scene)) {
    const RectTransform* rect = item.graphic->GetRectTransform();
    // Without a rectangle there is nowhere to place the graphic.
    if (!rect) continue;
    glm::mat4 toScreen = referenceToScreen * rect->LocalToReference();
    if (auto* image = dynamic_cast<const Image*>(item.graphic))
      AddImage(*image, toScreen);
    else if (auto* text = dynamic_cast<const Text*>(item.graphic))
      AddText(*text, toScreen);
  }
  // A minimised window has no pixels to draw into.
  if (vertices_.empty() || size.x <= 0 || size.y <= 0) return;
  atlas_.Upload();  // Glyphs first met while laying out the last texts.

  glViewport(0, 0, size.x, size.y);
  // Later graphics simply paint over earlier ones. Culling is off because clockwise and
  // counter-clockwise fills wind their triangles in opposite directions.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
  // 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.Use();
  glUniform2f(shader_.Uniform("uScreenSize"), float(size.x), float(size.y));
  glUniform1i(shader_.Uniform("uTexture"), 0);
  GLint coverage = shader_.Uniform("uCoverage");
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : batches_) {
    // A batch stays empty when AddQuad drops all its quads.
    if (batch.count == 0) continue;
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glUniform1i(coverage, batch.kind == TextureKind::Coverage);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  glBindVertexArray(0);
  // Depth testing and culling stay off; a later pass that relies on them has to enable them
  // itself.
  glDisable(GL_BLEND);
}

}  // namespace engine
