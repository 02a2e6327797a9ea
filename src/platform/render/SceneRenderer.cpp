/*
 * Turns the active mesh objects of a scene into instanced GL draws. Collect flattens them into
 * items_ with matrices and bounding spheres; the later passes hold pointers into that list, so it
 * must not change until the frame is drawn. With a shadow-casting light, the light's box is placed
 * and the depth maps are drawn first. The lit pass then culls, sorts and draws using the resulting
 * texture, and the sky fills what is left. Both mesh passes share DrawRuns, which relies on its
 * callers to put equal meshes side by side. The shadow box and shadow cache persist between
 * frames, while the work lists are refilled.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vector_relational.hpp>
#include <string>
#include <tuple>
#include <utility>

#include "platform/render/Camera.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneQuery.h"
#include "platform/render/SceneShaders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// The model matrix fills slots 3 to 6, one per column, so the normal matrix starts at 7 and ends
// at 9. The vertex shaders must read them from the same locations.
constexpr GLuint kModelAttribute = 3;
constexpr GLuint kNormalMatrixAttribute = 7;

// The columns' lengths are the scales along the object's axes. Taking the largest keeps a bounding
// sphere big enough under uneven scaling: a radius of 0.5 scaled by (1, 2, 3) becomes 1.5.
float MaxScale(const glm::mat4& model) {
  return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                   glm::length(glm::vec3(model[2]))});
}

/// The six planes of a view-projection's frustum, each (normal, distance) pointing inwards.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
  // glm stores columns, so after the transpose m[i] is row i of the matrix. A point is inside when
  // -w <= x <= w, and likewise for y and z; the left side of that, w + x >= 0, is row 3 plus row
  // 0.
  glm::mat4 m = glm::transpose(viewProjection);
  std::array<glm::vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                     m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // With unit normals the plane equation yields a distance in world units, which SphereVisible can
  // compare with a radius.
  for (auto& plane : planes) plane /= glm::length(glm::vec3(plane));
  return planes;
}

// Rejects a sphere only when it lies wholly behind one plane. A sphere outside near a corner of
// the frustum may still pass, which costs a needless draw but never loses a visible object.
bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
  for (const auto& plane : planes)
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

void SetVec3(GLint location, const glm::vec4& colour) {
  glUniform3f(location, colour.r, colour.g, colour.b);
}

}  // namespace

SceneRenderer::ShadowTarget SceneRenderer::MakeShadowTarget() {
  ShadowTarget target;
  glGenTextures(1, &target.texture);
  glBindTexture(GL_TEXTURE_2D, target.texture);
  // 16-bit depth: llvmpipe filters and compares it much faster than 24-bit depth, and its steps
  // (the light box's 222 m of depth in 3.4 mm) are far finer than the shadow bias.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups return the outcome of comparing a reference depth with the stored one, not the depth
  // itself: 1 where the reference is no farther than the stored depth. Linear filtering can then
  // blend neighbouring outcomes into softer edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
  // The framebuffer has no colour attachment, so colour drawing and reading are switched off for
  // it.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return target;
}

void SceneRenderer::ReleaseShadowTarget(ShadowTarget& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.texture) glDeleteTextures(1, &target.texture);
  // Zeroed names make a second release do nothing.
  target = {};
}

// Both variants come from the same source; the define goes in front so that it holds for all the
// text after it. The locations stored here are those set again for each run of instances, which
// saves looking them up by name within a frame.
std::optional<SceneRenderer::LitProgram> SceneRenderer::BuildLit(bool textured) {
  std::string fragment =
      std::string(textured ? "#define TEXTURED\n" : "") + kSkyGradient + kLitFragmentShader;
  auto shader = Shader::Build(textured ? "lit textured" : "lit", kLitVertexShader, fragment);
  if (!shader) return std::nullopt;
  LitProgram program{std::move(*shader)};
  program.colour = program.shader.Uniform("uColor");
  program.glossiness = program.shader.Uniform("uGlossiness");
  program.shininess = program.shader.Uniform("uShininess");
  program.specularScale = program.shader.Uniform("uSpecularScale");
  program.metallic = program.shader.Uniform("uMetallic");
  program.shadowStrength = program.shader.Uniform("uShadowStrength");
  program.emission = program.shader.Uniform("uEmission");
  program.textureMetres = program.shader.Uniform("uTextureMetres");
  program.textureOffset = program.shader.Uniform("uTextureOffset");
  return program;
}

std::optional<SceneRenderer> SceneRenderer::Create(GpuCache& cache) {
  auto lit = BuildLit(false);
  auto litTextured = BuildLit(true);
  auto shadow = Shader::Build("shadow", kShadowVertexShader, kShadowFragmentShader);
  auto sky = Shader::Build("sky", kSkyVertexShader, std::string(kSkyGradient) + kSkyFragmentShader);
  // All four builds are attempted before this test, so one start can report more than one broken
  // shader.
  if (!lit || !litTextured || !shadow || !sky) return std::nullopt;
  return SceneRenderer(cache, std::move(*lit), std::move(*litTextured), std::move(*shadow),
                       std::move(*sky));
}

// Needs a current GL context. The cache is kept as a pointer and must outlive this object.
SceneRenderer::SceneRenderer(GpuCache& cache, LitProgram lit, LitProgram litTextured, Shader shadow,
                             Shader sky)
    : cache_(&cache),
      lit_(std::move(lit)),
      litTextured_(std::move(litTextured)),
      shadow_(std::move(shadow)),
      sky_(std::move(sky)) {
  cachedShadows_ = MakeShadowTarget();
  frameShadows_ = MakeShadowTarget();
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVertexArray_);
  glGenSamplers(1, &repeatSampler_);
  // Bilinear within the nearest mipmap level: half the lookups of blending two levels, which
  // software renderers feel over a screen of road.
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// The GL names are swapped for zeros, so the moved-from object's destructor deletes nothing that
// now belongs here. The shadow cache, the light's box and the work lists are not carried over but
// start afresh, as suits a move made before the first Draw.
SceneRenderer::SceneRenderer(SceneRenderer&& other) noexcept
    : cache_(other.cache_),
      lit_(std::move(other.lit_)),
      litTextured_(std::move(other.litTextured_)),
      shadow_(std::move(other.shadow_)),
      sky_(std::move(other.sky_)),
      cachedShadows_(std::exchange(other.cachedShadows_, {})),
      frameShadows_(std::exchange(other.frameShadows_, {})),
      repeatSampler_(std::exchange(other.repeatSampler_, 0)),
      instanceBuffer_(std::exchange(other.instanceBuffer_, 0)),
      emptyVertexArray_(std::exchange(other.emptyVertexArray_, 0)) {}

// The GL context must still be current here. Zero names, left behind by a move, are skipped.
SceneRenderer::~SceneRenderer() {
  ReleaseShadowTarget(cachedShadows_);
  ReleaseShadowTarget(frameShadows_);
  if (repeatSampler_) glDeleteSamplers(1, &repeatSampler_);
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Rebuilds items_ from scratch, so pointers taken from it in an earlier frame are no longer valid.
void SceneRenderer::Collect(const Scene& scene) {
  items_.clear();
  ForEachActiveObject(scene, [this](GameObject& object) {
    for (const auto& component : object.Components()) {
      auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
      // Items that get past this line have both a mesh and a material, which the sorting and
      // drawing code dereferences without asking again.
      if (!renderer || !renderer->Enabled() || !renderer->mesh || !renderer->material) continue;
      glm::mat4 model = object.GetTransform().LocalToWorld();
      // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling:
      // stretching x by 2 halves a normal's x. The sphere is centred on the object's origin, so
      // the mesh's radius has to be measured from there too.
      items_.push_back({renderer,
                        {model, glm::inverseTranspose(glm::mat3(model))},
                        glm::vec3(model[3]),
                        renderer->mesh->BoundingRadius() * MaxScale(model)});
    }
  });
}

void SceneRenderer::Draw(const Scene& scene, glm::ivec2 size, float seconds) {
  Camera* camera = Camera::Main();
  glViewport(0, 0, size.x, size.y);
  // A depth clear obeys the depth mask, so writing must be on before either clear below.
  glDepthMask(GL_TRUE);
  // An empty size is caught here too, before the aspect ratio divides by the height.
  if (!camera || size.x <= 0 || size.y <= 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  Collect(scene);
  Light* light = Light::Main();
  glm::mat4 viewProjection =
      camera->ProjectionMatrix(float(size.x) / float(size.y)) * camera->ViewMatrix();
  glm::mat4 lightViewProjection(1.0f);
  // Without shadows the cached map is bound all the same, so that the shader's shadow sampler has
  // a depth texture; DrawLit then sets the shadow strength to 0.
  GLuint shadowTexture = cachedShadows_.texture;
  glEnable(GL_DEPTH_TEST);
  // Equal depths must pass, or the sky, drawn at the far plane, would fail against the cleared
  // depth of 1.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // See ViewFromBasis.
  glDisable(GL_BLEND);
  if (light && light->shadows) {
    // The shadow maps take the framebuffer for a while: the scene goes where it was to go (the
    // window, or the renderer's multisampled target).
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    lightViewProjection = LightViewProjection(*camera, *light);
    shadowTexture = DrawShadows(lightViewProjection);
    // DrawShadows leaves framebuffer 0 bound and may leave the viewport at the shadow map's size,
    // so both are put back before the scene is cleared and drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, size.x, size.y);
  }
  const glm::vec4& clear = camera->backgroundColor;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawLit(*camera, light, viewProjection, lightViewProjection, shadowTexture, seconds);
  // With other clear flags the background colour from the clear above stays visible.
  if (camera->clearFlags == Camera::ClearFlags::Skybox) DrawSky(*camera, light, viewProjection);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

glm::mat4 SceneRenderer::LightViewProjection(const Camera& camera, const Light& light) {
  // An orthographic box around the part of the view nearest the camera, turned with the light.
  // It stays put until the view strays a step from its centre, then moves to the nearest whole
  // step, so the cached shadows hold while the camera rolls on and a camera resting on a step's
  // edge does not flip it to and fro. It reaches a step further each way to cover the view
  // wherever that is within the step.
  const Transform& lightTransform = light.GetTransform();
  glm::vec3 forward = lightTransform.Forward();
  glm::vec3 right = lightTransform.Right();
  glm::vec3 up = lightTransform.Up();
  // With a shadow distance of 40, reach is 20. The step's share is 2 * 36 / 768 = 0.09375, so
  // radius is 20 / 0.90625 = 22.07 and step 2.07, which leaves 20 on each side even when the view
  // has strayed a full step.
  float reach = kShadowDistance * 0.5f;
  // radius = reach + step, with the step a whole number of texels of the box's width.
  constexpr float kStepShare = 2.0f * float(kShadowBoxStepTexels) / float(kShadowMapSize);
  float radius = reach / (1.0f - kStepShare);
  float step = radius * kStepShare;
  // The box is aimed at a point half the shadow distance ahead, so along the view it reaches from
  // the camera to the full distance.
  glm::vec3 wanted = camera.GetTransform().Position() + camera.GetTransform().Forward() * reach;
  glm::vec3 inLight(glm::dot(wanted, right), glm::dot(wanted, up), glm::dot(wanted, forward));
  // Moving takes a full step of straying, yet the new centre is the nearest multiple, at most half
  // a step away. With a step of 2.07 and the centre at 0, 1.5 changes nothing; 2.2 moves the
  // centre to 2.07, and going back to 1.0 leaves it there.
  bool strayed = glm::any(glm::greaterThan(glm::abs(inLight - shadowBoxCentre_), glm::vec3(step)));
  // The stored centre is measured along the light's axes, so a new direction makes it meaningless
  // and forces a new one. The initial zero direction equals no unit vector, so the first call
  // places the box.
  if (forward != shadowBoxForward_ || strayed) {
    shadowBoxForward_ = forward;
    shadowBoxCentre_ = glm::round(inLight / step) * step;
  }
  glm::vec3 centre =
      right * shadowBoxCentre_.x + up * shadowBoxCentre_.y + forward * shadowBoxCentre_.z;
  // Casters well above the box (tall towers, the sky) still throw their shadows into it.
  constexpr float kAbove = 200.0f;
  // The view starts 200 m above the centre towards the light, and the depth range ends one radius
  // below it: 0 to about 222 m.
  glm::mat4 view = ViewFromBasis(centre - forward * kAbove, right, up, forward);
  return glm::ortho(-radius, radius, -radius, radius, 0.0f, kAbove + radius) * view;
}

// Expects equal items to be adjacent: scattered ones still draw correctly, but in more calls. An
// empty list uploads nothing and draws nothing. The caller must have its shader in use, or select
// it in `prepare`.
template <class Prepare>
void SceneRenderer::DrawRuns(const std::vector<const Item*>& items, bool byMaterial,
                             Prepare&& prepare) {
  instances_.clear();
  for (const Item* item : items) instances_.push_back(item->instance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);
  // Whatever `prepare` sets as a uniform holds for a whole run, so items that differ in it must
  // not share one. The shadow pass sets nothing per run and can merge across materials.
  auto sameRun = [byMaterial](const Item& a, const Item& b) {
    if (a.renderer->mesh != b.renderer->mesh) return false;
    return !byMaterial || (a.renderer->material == b.renderer->material &&
                           a.renderer->receiveShadows == b.renderer->receiveShadows);
  };
  for (std::size_t begin = 0; begin < items.size();) {
    std::size_t end = begin + 1;
    while (end < items.size() && sameRun(*items[begin], *items[end])) ++end;
    prepare(*items[begin]->renderer);
    const GpuMesh& mesh = cache_->MeshFor(items[begin]->renderer->mesh);
    glBindVertexArray(mesh.vertexArray);
    // glVertexAttribPointer takes its buffer from this binding, so it is set again after MeshFor,
    // whatever that left bound.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The draw call has no first-instance argument, so each run shifts its attribute pointers
    // instead. An Instance is 100 bytes: for a run beginning at item 3, column 2 of the normal
    // matrix starts at 300 + 64 + 24 = 388.
    std::size_t base = begin * sizeof(Instance);
    // A matrix attribute takes one attribute slot per column, each advancing once per instance.
    auto bindColumns = [base](GLuint first, GLint rows, GLuint columns, std::size_t offset) {
      for (GLuint column = 0; column < columns; ++column) {
        glEnableVertexAttribArray(first + column);
        glVertexAttribPointer(
            first + column, rows, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<const void*>(base + offset + column * rows * sizeof(float)));
        glVertexAttribDivisor(first + column, 1);
      }
    };
    // These pointers are stored in the mesh's own vertex array, which other runs and passes use
    // too, so they are set anew for each run.
    bindColumns(kModelAttribute, 4, 4, offsetof(Instance, model));
    bindColumns(kNormalMatrixAttribute, 3, 3, offsetof(Instance, normalMatrix));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(end - begin));
    begin = end;
  }
  // Unbinding keeps later buffer and attribute calls from altering the last mesh's vertex array.
  glBindVertexArray(0);
}

void SceneRenderer::OrderFrontToBack(const Camera& camera) {
  // Software renderers pay for every shaded pixel: drawing near things first lets the depth test
  // skip most of what lies behind them. Runs keep their instances together, nearest first, and
  // the runs go in the order of their nearest instance.
  glm::vec3 eye = camera.GetTransform().Position();
  glm::vec3 forward = camera.GetTransform().Forward();
  // Distance along the view to the near side of the bounding sphere: a centre 10 m ahead with
  // radius 3 gives 7. It goes negative when the sphere reaches behind the eye.
  auto depth = [&](const Item* item) {
    return glm::dot(item->centre - eye, forward) - item->radius;
  };
  // Addresses give an arbitrary order, but equal keys end up together. The key must cover what
  // DrawRuns compares with byMaterial set, or runs would be split.
  auto key = [](const Item* item) {
    return std::tuple(item->renderer->mesh.get(), item->renderer->material.get(),
                      item->renderer->receiveShadows);
  };
  std::sort(drawn_.begin(), drawn_.end(), [&](const Item* a, const Item* b) {
    return key(a) != key(b) ? key(a) < key(b) : depth(a) < depth(b);
  });
  struct Run {
    std::size_t begin, end;
    float nearest;
  };
  std::vector<Run> runs;
  for (std::size_t begin = 0; begin < drawn_.size();) {
    std::size_t end = begin + 1;
    while (end < drawn_.size() && key(drawn_[end]) == key(drawn_[begin])) ++end;
    // The sort put the nearest item of a run first, so its depth stands for the run. Items of A at
    // 5 and 30 and one of B at 10 come out as A5, A30, B10.
    runs.push_back({begin, end, depth(drawn_[begin])});
    begin = end;
  }
  std::sort(runs.begin(), runs.end(),
            [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
  ordered_.clear();
  for (const Run& run : runs)
    ordered_.insert(ordered_.end(), drawn_.begin() + std::ptrdiff_t(run.begin),
                    drawn_.begin() + std::ptrdiff_t(run.end));
  // Swapping instead of copying lets both vectors keep their memory for the next frame.
  drawn_.swap(ordered_);
}

// Splits casters into still and moving ones. The still ones are redrawn into the cached map only
// when it is stale; moving ones go on top of a copy, so the cached map never contains them.
GLuint SceneRenderer::DrawShadows(const glm::mat4& lightViewProjection) {
  casters_.clear();
  for (const Item& item : items_)
    if (item.renderer->castShadows)
      casters_.push_back({item.renderer, item.renderer->mesh.get(), item.instance.model});
  // The cache is given all casters, including those outside the light's box, so its indices follow
  // items_ with the non-casters left out.
  shadowCache_.Update(casters_);
  auto planes = FrustumPlanes(lightViewProjection);
  stillDrawn_.clear();
  movingDrawn_.clear();
  stillInBox_.clear();
  std::size_t caster = 0;
  for (const Item& item : items_) {
    if (!item.renderer->castShadows) continue;
    bool still = shadowCache_.Still(caster);
    // The index advances before the visibility test. Were it to advance only for visible casters,
    // later items would be matched with another caster's stillness.
    const ShadowCache::Caster& key = casters_[caster++];
    if (!SphereVisible(planes, item.centre, item.radius)) continue;
    if (still) {
      stillDrawn_.push_back(&item);
      stillInBox_.push_back(key);
    } else {
      movingDrawn_.push_back(&item);
    }
  }
  // The list handed over stays in scene order, because DrawCasters sorts stillDrawn_ and not
  // stillInBox_. Sorting by mesh therefore does not affect the comparison.
  if (shadowCache_.Stale(lightViewProjection, stillInBox_)) {
    DrawCasters(cachedShadows_, stillDrawn_, true, lightViewProjection);
    shadowCache_.Cached(lightViewProjection, std::move(stillInBox_));
  }
  // With nothing moving in the box the cached map is already complete, which saves the copy and a
  // second pass.
  if (movingDrawn_.empty()) return cachedShadows_.texture;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, cachedShadows_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameShadows_.framebuffer);
  // A depth blit needs matching formats and nearest filtering; both targets come from
  // MakeShadowTarget. The scissor box would crop the copy, which is one reason DrawCasters
  // switches it off when done.
  glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  DrawCasters(frameShadows_, movingDrawn_, false, lightViewProjection);
  return frameShadows_.texture;
}

void SceneRenderer::DrawCasters(const ShadowTarget& target, std::vector<const Item*>& casters,
                                bool clear, const glm::mat4& lightViewProjection) {
  // Sorting by mesh alone gives the longest runs, since materials play no part in this pass.
  std::sort(casters.begin(), casters.end(),
            [](const Item* a, const Item* b) { return a->renderer->mesh < b->renderer->mesh; });
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // The clear has to precede the scissor, or the border texels would keep old depths.
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay cleared, so lookups beyond the map clamp to "lit" with no bounds
  // test in the fragment shader (border colours are missing from OpenGL ES 3.0).
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, kShadowMapSize - 2, kShadowMapSize - 2);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more so on steep slopes, so that lit surfaces do
  // not shadow themselves through rounding.
  glPolygonOffset(1.5f, 3.0f);
  shadow_.Use();
  glUniformMatrix4fv(shadow_.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(lightViewProjection));
  DrawRuns(casters, false, [](const MeshRenderer&) {});
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Used for the lit programs and the sky alike, so both receive the same sky colours and light. The
// shader must be in use, because glUniform calls write to the current program. Without a light,
// the direction is straight up and the colour black.
void SceneRenderer::SetSkyUniforms(const Shader& shader, const Camera& camera, const Light* light) {
  SetVec3(shader.Uniform("uSkyTop"), camera.skyTopColor);
  SetVec3(shader.Uniform("uSkyHorizon"), camera.skyHorizonColor);
  SetVec3(shader.Uniform("uGround"), camera.groundColor);
  glm::vec3 toLight = light ? -light->GetTransform().Forward() : glm::vec3(0, 1, 0);
  glm::vec4 lightColour = light ? light->color * light->intensity : glm::vec4(0.0f);
  glUniform3f(shader.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
  SetVec3(shader.Uniform("uLightColor"), lightColour);
}

void SceneRenderer::DrawLit(const Camera& camera, const Light* light,
                            const glm::mat4& viewProjection, const glm::mat4& lightViewProjection,
                            GLuint shadowTexture, float seconds) {
  // Culling uses the camera's frustum here and the light's box in DrawShadows, so an object out of
  // view can still cast a shadow into it.
  auto planes = FrustumPlanes(viewProjection);
  drawn_.clear();
  for (const Item& item : items_)
    if (SphereVisible(planes, item.centre, item.radius)) drawn_.push_back(&item);
  OrderFrontToBack(camera);

  // From the light's clip space to shadow-map coordinates and depths, all in [0, 1].
  glm::mat4 toMap = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                    glm::scale(glm::mat4(1.0f), glm::vec3(0.5f)) * lightViewProjection;
  glm::vec3 eye = camera.GetTransform().Position();
  // Fog that ends before it starts would divide by zero: it then begins and ends at once.
  float fogEnd = std::max(camera.fogEnd, camera.fogStart + 0.01f);
  // Uniform values belong to a program, so both variants need the frame's values even if one of
  // them ends up drawing nothing.
  for (const LitProgram* program : {&lit_, &litTextured_}) {
    const Shader& shader = program->shader;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniformMatrix4fv(shader.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(toMap));
    glUniform3f(shader.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
    SetSkyUniforms(shader, camera, light);
    glUniform2f(shader.Uniform("uFog"), camera.fogStart, fogEnd);
    glUniform2f(shader.Uniform("uShadowTexel"), 1.0f / float(kShadowMapSize),
                1.0f / float(kShadowMapSize));
    glUniform1i(shader.Uniform("uShadowMap"), 1);
    glUniform1i(shader.Uniform("uMainTexture"), 0);
  }
  float shadowStrength = light && light->shadows ? light->shadowStrength : 0.0f;
  // The shadow map stays on unit 1 for the whole pass. The sampler is bound to unit 0 alone, as on
  // unit 1 it would override the depth comparison set on the shadow texture.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  glBindSampler(0, repeatSampler_);

  const LitProgram* current = &litTextured_;  // The last one set up above.
  DrawRuns(drawn_, true, [&](const MeshRenderer& renderer) {
    const Material& material = *renderer.material;
    const LitProgram& program = material.mainTexture ? litTextured_ : lit_;
    // Switching programs is skipped while neighbouring runs use the same one; `current` has to
    // match the program really in use, or the uniforms below would go to the wrong one.
    if (&program != current) program.shader.Use();
    current = &program;
    glUniform4fv(program.colour, 1, glm::value_ptr(material.color));
    glUniform1f(program.glossiness, material.glossiness);
    // Blinn-Phong exponents from 2 (matte) to 2048 (mirror), normalised so that a sharper
    // highlight is also a brighter one.
    float exponent = std::exp2(10.0f * material.glossiness + 1.0f);
    // Glossiness 0 gives 2^1 = 2 and a scale of 10 / 25 = 0.4; 0.5 gives 2^6 = 64 and 2.88; 1
    // gives 2048 and about 82.
    glUniform1f(program.shininess, exponent);
    glUniform1f(program.specularScale, (exponent + 8.0f) / 25.0f);
    glUniform1f(program.metallic, material.metallic);
    glUniform1f(program.shadowStrength, renderer.receiveShadows ? shadowStrength : 0.0f);
    glUniform1f(program.emission, material.emission);
    glUniform1f(program.textureMetres, material.textureMetres);
    // Whole repeats are dropped, so that the offset keeps its precision however long the game runs.
    glm::vec2 offset = glm::fract(material.textureScroll * seconds);
    // A scroll of 0.3 per second after 12 seconds is 3.6, sent as 0.6. Backward scrolling works as
    // well: -0.25 becomes 0.75.
    glUniform2f(program.textureOffset, offset.x, offset.y);
    if (material.mainTexture) {
      // Unit 0 is selected before TextureFor is called, so a texture it might bind while uploading
      // cannot displace the shadow map on unit 1.
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, cache_->TextureFor(material.mainTexture));
    }
  });
  // A bound sampler overrides the textures' own filtering and wrapping, so it must not stay for
  // the passes that follow.
  glBindSampler(0, 0);
}

void SceneRenderer::DrawSky(const Camera& camera, const Light* light,
                            const glm::mat4& viewProjection) {
  // Drawn last at the far plane, so the depth test skips every pixel the scene already covers.
  sky_.Use();
  // The inverse leads from clip space back to the world, from which a view direction can be found
  // for each pixel.
  glm::mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  SetSkyUniforms(sky_, camera, light);
  // Without culling, the winding of the single triangle does not matter.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // A core profile refuses to draw without a vertex array. This one has no attributes enabled, so
  // the vertex shader has to place the three corners by itself.
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Depth writes are switched back on, because a masked depth buffer would also ignore later
  // clears.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
