#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

/// Triangles on the CPU side; the renderer uploads each mesh once. Shared between every renderer
/// that draws it, and never changed after it is built.
class Mesh {
 public:
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  /// Half the diagonal of the bounding box, measured from the local origin.
  float BoundingRadius() const { return boundingRadius_; }

  /// The built-in shapes, with the sizes game content expects: a unit cube and a sphere of
  /// diameter 1 centred on the origin, a cylinder of diameter 1 and height 2, and a 10 × 10 plane
  /// in x–z facing up.
  static std::shared_ptr<Mesh> Cube();
  static std::shared_ptr<Mesh> Sphere();
  static std::shared_ptr<Mesh> Cylinder();
  static std::shared_ptr<Mesh> Plane();
  /// A built-in shape by name ("Cube", "Sphere", "Cylinder", "Plane"); nullptr for others.
  static std::shared_ptr<Mesh> Builtin(std::string_view name);

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  float boundingRadius_ = 0.0f;
};

}  // namespace engine
