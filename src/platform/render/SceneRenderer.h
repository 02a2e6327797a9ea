#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/Shader.h"
#include "platform/render/ShadowCache.h"

namespace engine {

class Camera;
class GpuCache;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Scene;

/// The 3D pass: a shadow map from the directional light (the still casters' part cached between
/// frames), the lit meshes grouped by mesh and material into instanced draws, then the sky
/// behind them. Reads the scene, never writes it.
class SceneRenderer {
 public:
  /// Nothing when the shaders do not build (error lines say why).
  static std::optional<SceneRenderer> Create(GpuCache& cache);
  SceneRenderer(SceneRenderer&& other) noexcept;
  SceneRenderer& operator=(SceneRenderer&&) = delete;
  ~SceneRenderer();

  /// Draws the scene from its main camera into the bound framebuffer of `size` pixels; clears to
  /// black when there is no camera. `seconds` (any running clock) slides scrolling textures.
  void Draw(const Scene& scene, glm::ivec2 size, float seconds);

  /// Side of the square shadow maps in texels: about 5.7 cm each over the light's box. On a
  /// software renderer 1024 cost a few milliseconds a frame more and looked little better.
  static constexpr int kShadowMapSize = 768;
  /// How far from the camera shadows reach, in metres: a level's surroundings, not the horizon.
  static constexpr float kShadowDistance = 40.0f;
  /// The light's box moves in steps of this many shadow texels (about 2 m), so that the cached
  /// shadows of still casters serve while the camera moves within a step, and shadow edges stay
  /// where they are when the box moves.
  static constexpr int kShadowBoxStepTexels = 36;

 private:
  struct Instance {
    glm::mat4 model;
    glm::mat3 normalMatrix;
  };
  /// A build of the lit shader and the locations of what changes between runs.
  struct LitProgram {
    Shader shader;
    GLint colour, glossiness, shininess, specularScale, metallic, shadowStrength, emission,
        textureMetres, textureOffset;
  };
  /// A depth texture and the framebuffer that draws into it.
  struct ShadowTarget {
    GLuint texture = 0;
    GLuint framebuffer = 0;
  };
  struct Item {
    const MeshRenderer* renderer;
    Instance instance;
    /// Bounding sphere in world space.
    glm::vec3 centre;
    float radius;
  };

  SceneRenderer(GpuCache& cache, LitProgram lit, LitProgram litTextured, Shader shadow, Shader sky);
  static std::optional<LitProgram> BuildLit(bool textured);
  static ShadowTarget MakeShadowTarget();
  static void ReleaseShadowTarget(ShadowTarget& target);
  void Collect(const Scene& scene);
  glm::mat4 LightViewProjection(const Camera& camera, const Light& light);
  /// Puts drawn_ into runs of equal mesh and material, nearest run and instance first.
  void OrderFrontToBack(const Camera& camera);
  /// Draws the casters' depth as the light sees them and returns the texture that holds it.
  GLuint DrawShadows(const glm::mat4& lightViewProjection);
  void DrawCasters(const ShadowTarget& target, std::vector<const Item*>& casters, bool clear,
                   const glm::mat4& lightViewProjection);
  void DrawLit(const Camera& camera, const Light* light, const glm::mat4& viewProjection,
               const glm::mat4& lightViewProjection, GLuint shadowTexture, float seconds);
  void DrawSky(const Camera& camera, const Light* light, const glm::mat4& viewProjection);
  /// Uploads the instances of `items` and draws each run of equal mesh (and, when `byMaterial`,
  /// equal material and shadow reception) as one instanced draw; `prepare` sets up a run.
  template <class Prepare>
  void DrawRuns(const std::vector<const Item*>& items, bool byMaterial, Prepare&& prepare);
  void SetSkyUniforms(const Shader& shader, const Camera& camera, const Light* light);

  GpuCache* cache_;
  LitProgram lit_;
  LitProgram litTextured_;
  Shader shadow_;
  Shader sky_;
  /// The still casters' shadows, kept between frames.
  ShadowTarget cachedShadows_;
  /// A copy of the cached shadows with the moving casters' added, drawn every frame.
  ShadowTarget frameShadows_;
  ShadowCache shadowCache_;
  /// Where the light's box stands, in the light's right, up and forward coordinates, and the
  /// light direction that those were taken along.
  glm::vec3 shadowBoxCentre_{0.0f};
  glm::vec3 shadowBoxForward_{0.0f};
  /// Repeats textures over tiled faces; the textures' own wrapping suits the UI.
  GLuint repeatSampler_ = 0;
  GLuint instanceBuffer_ = 0;
  GLuint emptyVertexArray_ = 0;
  std::vector<Item> items_;
  std::vector<const Item*> drawn_;
  std::vector<const Item*> ordered_;
  std::vector<ShadowCache::Caster> casters_;
  std::vector<ShadowCache::Caster> stillInBox_;
  std::vector<const Item*> stillDrawn_;
  std::vector<const Item*> movingDrawn_;
  std::vector<Instance> instances_;
};

}  // namespace engine
