#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <vector>

namespace engine {

/// Bookkeeping for a shadow map of the casters that keep still, drawn once and reused while
/// neither they nor the light's box move; only the moving casters are drawn every frame. Drawing
/// casters is the dearest part of a frame on a software renderer, and most of a level stands
/// still.
class ShadowCache {
 public:
  struct Caster {
    const void* id;     ///< Who draws it (its renderer).
    const void* shape;  ///< What it draws (its mesh).
    glm::mat4 model;
    bool operator==(const Caster&) const = default;
  };

  /// Takes this frame's casters: each is still when it showed last frame with the same shape and
  /// placement. A caster that has just come counts as moving for its first frame.
  void Update(const std::vector<Caster>& casters);
  /// Whether casters[i] of the last Update keeps still.
  bool Still(std::size_t i) const { return still_[i]; }

  /// Whether the cached map no longer shows `still`, the still casters inside the light's box
  /// `lightViewProjection` (in drawing order): one came, went or moved, or the box moved.
  bool Stale(const glm::mat4& lightViewProjection, const std::vector<Caster>& still) const;
  /// The cached map now shows `still` under `lightViewProjection`.
  void Cached(const glm::mat4& lightViewProjection, std::vector<Caster> still);

 private:
  /// Last frame's casters, ordered by id.
  std::vector<Caster> previous_;
  std::vector<Caster> current_;
  std::vector<bool> still_;
  bool cached_ = false;
  glm::mat4 cachedBox_{0.0f};
  std::vector<Caster> cachedCasters_;
};

}  // namespace engine
