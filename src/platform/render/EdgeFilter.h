#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/render/Gl.h"
#include "platform/render/Shader.h"

namespace engine {

/// Anti-aliasing after the fact: the 3D scene is drawn into a texture of the window's size, and
/// a full-screen pass copies it to the window, blending across the edges it finds in the
/// picture's brightness (in the manner of FXAA). Software renderers shade every sample of a
/// multisampled target, so four samples would cost four times the scene; this costs one pass of a
/// few lookups a pixel. Where this GL cannot make the target, it says so once and stays off, and
/// the scene is drawn straight into the window as before.
class EdgeFilter {
 public:
  /// Nothing when the shader does not build (error lines say why).
  static std::optional<EdgeFilter> Create();
  EdgeFilter(EdgeFilter&& other) noexcept;
  EdgeFilter& operator=(EdgeFilter&&) = delete;
  ~EdgeFilter();

  /// Binds the target for the scene, (re)made at `size`; false with the window's framebuffer
  /// still bound when there is none.
  bool Bind(glm::ivec2 size);
  /// Draws the filtered scene into the window's framebuffer and leaves that bound.
  void Resolve();

 private:
  explicit EdgeFilter(Shader shader);
  void Release();

  Shader shader_;
  GLint texelLocation_ = -1;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  GLuint emptyVertexArray_ = 0;
  glm::ivec2 size_{0};
  bool unavailable_ = false;
};

}  // namespace engine
