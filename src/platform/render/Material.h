#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

namespace engine {

class Resources;
class Texture;

/// How a surface is shaded. Materials are shared: every renderer that uses one draws with its
/// current values, so editing it (the shop recolouring the ball) changes them all at once.
///
/// A material resource "Materials/<name>" is the file `<name>.material.json`:
/// `{ "color": [r, g, b, a], "mainTexture": "Texture/x", "_Glossiness": 0.5, "_Metallic": 0,
/// "textureMetres": 2, "textureScroll": [0, -1], "emission": 0.2 }`, every key optional.
class Material {
 public:
  glm::vec4 color{1.0f};
  /// Multiplied with the colour; nullptr draws the plain colour.
  std::shared_ptr<Texture> mainTexture;
  /// 0 rough and matte, 1 a sharp highlight and a clear reflection.
  float glossiness = 0.5f;
  /// 0 a dielectric (plastic, paint), 1 a metal that reflects in its own colour.
  float metallic = 0.0f;
  /// 0 maps the texture by the mesh's own uvs; otherwise it repeats every this many metres over
  /// the faces of a box, whatever its size, with v along the longer side of each face.
  float textureMetres = 0.0f;
  /// How far the texture slides each second, in repeats (a speed pad's moving arrows).
  glm::vec2 textureScroll{0.0f};
  /// How much of the surface colour shows whatever the light (0 none, 1 all of it again).
  float emission = 0.0f;

  /// The shader properties by their names, "_Glossiness" and "_Metallic"; other names log an
  /// error line and read 0.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

  /// The loader of "Materials/<name>" resources (see above); nullptr with an error line when the
  /// file is broken, nullptr alone when there is none.
  static std::shared_ptr<Material> Load(Resources& resources, std::string_view path);

 private:
  float* Property(std::string_view property);
};

/// Registers the resource loader of materials ("Materials/<name>" → `<name>.material.json`).
/// Safe to call again.
void RegisterMaterialLoader();

}  // namespace engine
