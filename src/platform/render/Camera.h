#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace engine {

/// GL's view matrix for an eye whose right, up and forward are given: the game's axes are
/// left-handed (x right, y up, z forward), GL's eye space looks down -z, so this mirrors z, and
/// triangles wound counter-clockwise in game space appear clockwise on screen.
glm::mat4 ViewFromBasis(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up,
                        const glm::vec3& forward);

/// A perspective camera looking along its transform's forward (+z), y up.
class Camera : public Behaviour {
 public:
  /// What fills the screen behind the scene.
  enum class ClearFlags { Skybox = 1, SolidColor = 2 };

  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  ClearFlags clearFlags = ClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /// The sky gradient (zenith, horizon, below the horizon); also the scene's ambient light.
  glm::vec4 skyTopColor{0.30f, 0.52f, 0.86f, 1.0f};
  glm::vec4 skyHorizonColor{0.80f, 0.88f, 0.95f, 1.0f};
  glm::vec4 groundColor{0.42f, 0.40f, 0.38f, 1.0f};
  /// Distance fog, in metres from the eye: surfaces begin to fade into the sky behind them at
  /// the start and are gone into it at the end.
  float fogStart = 40.0f;
  float fogEnd = 250.0f;
  /// Among several cameras the one with the highest depth draws.
  float depth = 0.0f;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;

  /// The drawing camera: the active, enabled camera of highest depth (the first such in scene
  /// order among equals); nullptr when there is none.
  static Camera* Main();
};

}  // namespace engine
