/*
 * Builds the four built-in shapes as indexed triangles and measures each mesh's bounding radius.
 * The builders append vertices and indices through AddQuad and AddSurface, then move both lists
 * into a Mesh. Triangles wind counter-clockwise seen from outside, and the normals point the same
 * way. Each shape is built on its first request and shared from then on.
 */
#include "platform/render/Mesh.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

/// Appends a quad a, b, c, d (counter-clockwise seen from where `normal` points).
void AddQuad(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices, glm::vec3 a,
             glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
  // Indices count from the start of the whole list, so the vertices already there shift this
  // quad's.
  auto base = std::uint32_t(vertices.size());
  vertices.push_back({a, normal, {0, 0}});
  vertices.push_back({b, normal, {1, 0}});
  vertices.push_back({c, normal, {1, 1}});
  vertices.push_back({d, normal, {0, 1}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> BuildCube() {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      // Two axes spanning the face, ordered so the quad winds counter-clockwise from outside.
      glm::vec3 u(0.0f), v(0.0f);
      // For the +x face u is y and v is z, and u × v gives +x; for -x the swap turns the product
      // round.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      if (side < 0) std::swap(u, v);
      glm::vec3 centre = normal * 0.5f;
      AddQuad(vertices, indices, centre - u - v, centre + u - v, centre + u + v, centre - u + v,
              normal);
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

/// A grid of rings × segments vertices; `place` gives position and normal for (u, v) in [0, 1].
template <class Place>
void AddSurface(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices, int rings,
                int segments, Place&& place) {
  auto base = std::uint32_t(vertices.size());
  // One more row and column than there are cells: on a closed shape the last column repeats the
  // first one's positions with u = 1, so the texture does not run backwards across the seam.
  for (int ring = 0; ring <= rings; ++ring) {
    for (int segment = 0; segment <= segments; ++segment) {
      glm::vec2 uv(float(segment) / float(segments), float(ring) / float(rings));
      auto [position, normal] = place(uv);
      vertices.push_back({position, normal, uv});
    }
  }
  auto row = std::uint32_t(segments + 1);
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      // With 36 segments a row holds 37 vertices: ring 1, segment 2 gives a = base + 39, and the
      // cell's triangles are (39, 40, 76) and (40, 77, 76), counted from base.
      std::uint32_t a = base + std::uint32_t(ring) * row + std::uint32_t(segment);
      indices.insert(indices.end(), {a, a + 1, a + row, a + 1, a + row + 1, a + row});
    }
  }
}

std::shared_ptr<Mesh> BuildSphere() {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  AddSurface(vertices, indices, 24, 36, [](glm::vec2 uv) {
    float theta = uv.x * glm::two_pi<float>();
    float phi = uv.y * glm::pi<float>();
    // Rings climb from the bottom pole (y = -1) to the top one. The minus on z makes theta turn so
    // that AddSurface's winding faces outwards.
    glm::vec3 normal(std::sin(phi) * std::cos(theta), -std::cos(phi),
                     -std::sin(phi) * std::sin(theta));
    return std::pair{normal * 0.5f, normal};
  });
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> BuildCylinder() {
  // Round enough for coins and pads; a level shows fifty coins, and software renderers pay for
  // every triangle of each, twice (shadows and the view).
  constexpr int kSegments = 20;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  AddSurface(vertices, indices, 1, kSegments, [](glm::vec2 uv) {
    float theta = uv.x * glm::two_pi<float>();
    glm::vec3 normal(std::cos(theta), 0.0f, -std::sin(theta));
    // One ring of cells is enough for the straight side: v = 0 lands at y = -1 and v = 1 at y = 1.
    return std::pair{normal * 0.5f + glm::vec3(0.0f, uv.y * 2.0f - 1.0f, 0.0f), normal};
  });
  // The caps get rim vertices of their own, since the side's vertices carry normals pointing
  // outwards rather than up or down.
  for (float side : {1.0f, -1.0f}) {
    auto centre = std::uint32_t(vertices.size());
    glm::vec3 normal(0.0f, side, 0.0f);
    // The cap lies at y = ±1 on the axis, so its normal doubles as the position of its centre.
    vertices.push_back({normal, normal, {0.5f, 0.5f}});
    for (int segment = 0; segment <= kSegments; ++segment) {
      float theta = float(segment) / float(kSegments) * glm::two_pi<float>();
      glm::vec2 rim(std::cos(theta), -std::sin(theta));
      vertices.push_back(
          {glm::vec3(rim.x * 0.5f, side, rim.y * 0.5f), normal, rim * 0.5f + glm::vec2(0.5f)});
    }
    for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
      std::uint32_t a = centre + 1 + segment;
      // The rim runs counter-clockwise seen from above, so the bottom cap takes its vertices in
      // reverse to face down.
      if (side > 0)
        indices.insert(indices.end(), {centre, a, a + 1});
      else
        indices.insert(indices.end(), {centre, a + 1, a});
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> BuildPlane() {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  AddQuad(vertices, indices, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}, {-5, 0, 5}, {0, 1, 0});
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
  // Takes the largest distance from the origin on each axis, so an off-centre mesh is still
  // enclosed. The cube gives (0.5, 0.5, 0.5) and a radius of about 0.87, the plane (5, 0, 5) and
  // about 7.07; a mesh without vertices gives 0.
  glm::vec3 extent(0.0f);
  for (const auto& vertex : vertices_) extent = glm::max(extent, glm::abs(vertex.position));
  boundingRadius_ = glm::length(extent);
}

std::shared_ptr<Mesh> Mesh::Cube() {
  // Returning the same pointer each time lets GpuCache, which keys by address, share one upload
  // among all users.
  static const auto mesh = BuildCube();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
  static const auto mesh = BuildSphere();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder() {
  static const auto mesh = BuildCylinder();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane() {
  static const auto mesh = BuildPlane();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Builtin(std::string_view name) {
  if (name == "Cube") return Cube();
  if (name == "Sphere") return Sphere();
  if (name == "Cylinder") return Cylinder();
  if (name == "Plane") return Plane();
  return nullptr;
}

}  // namespace engine
