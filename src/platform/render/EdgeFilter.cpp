/*
 * Draws the scene into an off-screen texture and then filters that onto the window. A frame calls
 * Bind, draws the scene, then calls Resolve; if Bind returns false the scene is drawn directly and
 * Resolve is not needed. The target is kept between frames and remade when the size changes. All
 * of it, destruction included, needs the GL context to be current.
 */
#include "platform/render/EdgeFilter.h"

#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

// A triangle over the whole screen.
constexpr const char* kVertexShader = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Four lookups half a pixel off the diagonals each average four pixels (the sampler filters).
// Where their brightness spreads wide, an edge runs here: the pixel is blended with the pair of
// diagonal averages that differ least, which lie along the edge rather than across it, the more
// the higher the contrast. Flat areas and fine texture keep their pixel. Five lookups a pixel: a
// software renderer pays for each over the whole screen, and more bought little.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 middle = texture(uFrame, vUv).rgb;
  vec3 nw = texture(uFrame, vUv + vec2(-0.5, 0.5) * uTexel).rgb;
  vec3 ne = texture(uFrame, vUv + vec2(0.5, 0.5) * uTexel).rgb;
  vec3 sw = texture(uFrame, vUv + vec2(-0.5, -0.5) * uTexel).rgb;
  vec3 se = texture(uFrame, vUv + vec2(0.5, -0.5) * uTexel).rgb;
  float lnw = Luma(nw), lne = Luma(ne), lsw = Luma(sw), lse = Luma(se), lm = Luma(middle);
  float lowest = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float highest = max(lm, max(max(lnw, lne), max(lsw, lse)));
  float weight = clamp((highest - lowest) * 4.0 - 0.1, 0.0, 0.8);
  vec3 along = abs(lnw - lse) < abs(lne - lsw) ? 0.5 * (nw + se) : 0.5 * (ne + sw);
  fragColor = vec4(mix(middle, along, weight), 1.0);
}
)";

}  // namespace

std::optional<EdgeFilter> EdgeFilter::Create() {
  auto shader = Shader::Build("edge filter", kVertexShader, kFragmentShader);
  if (!shader) return std::nullopt;
  return EdgeFilter(std::move(*shader));
}

EdgeFilter::EdgeFilter(Shader shader) : shader_(std::move(shader)) {
  texelLocation_ = shader_.Uniform("uTexel");
  shader_.Use();
  // The sampler is tied to texture unit 0 once; Resolve binds the scene texture to that same unit.
  glUniform1i(shader_.Uniform("uFrame"), 0);
  // A core profile draws nothing without a bound vertex array, even when, as here, the vertex
  // shader makes its corners from gl_VertexID alone.
  glGenVertexArrays(1, &emptyVertexArray_);
}

// The GL names are taken over and zeroed in the source, so its destructor does not delete what the
// new object now owns. Create depends on this to hand the filter out.
EdgeFilter::EdgeFilter(EdgeFilter&& other) noexcept
    : shader_(std::move(other.shader_)),
      texelLocation_(other.texelLocation_),
      framebuffer_(std::exchange(other.framebuffer_, 0)),
      colour_(std::exchange(other.colour_, 0)),
      depth_(std::exchange(other.depth_, 0)),
      emptyVertexArray_(std::exchange(other.emptyVertexArray_, 0)),
      size_(other.size_),
      unavailable_(other.unavailable_) {}

EdgeFilter::~EdgeFilter() {
  Release();
  if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Also resets the names and the size, so a second call deletes nothing and the next Bind builds a
// new target.
void EdgeFilter::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  size_ = {0, 0};
}

bool EdgeFilter::Bind(glm::ivec2 size) {
  // One failure is final: neither the attempt nor the log line is repeated each frame.
  if (unavailable_) return false;
  if (size != size_) {
    Release();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Linear filtering is part of the method: it makes each of the shader's half-pixel lookups an
    // average of four pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Lookups beyond the border repeat the edge pixel instead of bringing in the opposite side of
    // the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Depth is only tested while the scene is drawn and never sampled, so a renderbuffer will do.
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The window's framebuffer is bound again before the result is examined, so the failure path
    // returns with it in place.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      Log::Info("anti-aliasing unavailable: no framebuffer to draw the scene into on this GL");
      Release();
      unavailable_ = true;
      return false;
    }
    // Recorded only once the target is complete, since an equal size skips the building above.
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

// Depth test and blending stay off afterwards, so later drawing that needs them must turn them on.
void EdgeFilter::Resolve() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  shader_.Use();
  // The size of one pixel in texture coordinates: 1/800 and 1/600 for an 800 by 600 target.
  glUniform2f(texelLocation_, 1.0f / float(size_.x), 1.0f / float(size_.y));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glBindVertexArray(emptyVertexArray_);
  // The three corners fall at (-1, -1), (3, -1) and (-1, 3), which covers the screen without a
  // diagonal seam. In the shader a brightness spread of 0.1 blends by 0.3, one up to 0.025 not at
  // all, and one from 0.225 on by the full 0.8.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Clearing the depth buffer obeys this mask too, so leaving it off would spoil the next frame's
  // clear.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
