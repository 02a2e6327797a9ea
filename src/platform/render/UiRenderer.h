#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/Gl.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Shader.h"
#include "platform/ui/Rect.h"

namespace engine {

class GpuCache;
class Image;
class Scene;
class Text;
struct Sprite;

/// The UI pass, drawn over the scene: every graphic in UI draw order (canvases by sorting order)
/// as textured triangles, collected into one vertex buffer and drawn in as few batches as texture
/// changes allow.
class UiRenderer {
 public:
  /// Nothing when the shader does not build.
  static std::unique_ptr<UiRenderer> Create(GpuCache& cache);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(const Scene& scene, glm::ivec2 size);

 private:
  struct Vertex {
    glm::vec2 position;  // Screen pixels, origin lower left.
    glm::vec2 uv;
    glm::vec4 color;
  };
  /// What a texture's pixels mean: colours, or glyph coverage in one channel.
  enum class TextureKind { Colour, Coverage };
  struct Batch {
    GLuint texture;
    TextureKind kind;
    GLint first;
    GLsizei count;
  };

  UiRenderer(GpuCache& cache, Shader shader);
  void AddImage(const Image& image, const glm::mat4& toScreen);
  void AddText(const Text& text, const glm::mat4& toScreen);
  void AddSliced(const Sprite& sprite, const glm::mat4& toScreen, const Rect& rect,
                 const glm::vec4& colour);
  /// Triangles given as points in fractions of `rect` ((0, 0) its lower left); texture
  /// coordinates follow the same fractions of `uvRect`.
  void AddFractions(const std::vector<glm::vec2>& fractions, const glm::mat4& toScreen,
                    const Rect& rect, const Rect& uvRect, const glm::vec4& colour);
  void AddQuad(const glm::mat4& toScreen, const Rect& local, const Rect& uvRect,
               const glm::vec4& colour);
  void UseTexture(GLuint texture, TextureKind kind);

  GpuCache* cache_;
  Shader shader_;
  FontLibrary fonts_;
  GlyphAtlas atlas_;
  GLuint whiteTexture_ = 0;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
