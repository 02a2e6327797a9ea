/*
 * Checks the vertices and triangles of the built-in meshes without drawing them. One table of
 * shapes and half sizes feeds both tests: the first measures each mesh's bounds, the second checks
 * which way its triangles face.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Mesh.h"

namespace {

using engine::Mesh;

struct Shape {
  const char* name;
  glm::vec3 halfExtent;  // The documented size of each built-in shape.
};

const Shape kShapes[] = {
    {"Cube", {0.5f, 0.5f, 0.5f}},
    {"Sphere", {0.5f, 0.5f, 0.5f}},
    {"Cylinder", {0.5f, 1.0f, 0.5f}},
    {"Plane", {5.0f, 0.0f, 5.0f}},
};

TEST(MeshTest, BuiltinShapesHaveTheirDocumentedSize) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    auto mesh = Mesh::Builtin(shape.name);
    ASSERT_TRUE(mesh);
    // Starts inside out, so the first vertex replaces both bounds.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& vertex : mesh->Vertices()) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(high[axis], shape.halfExtent[axis], 1e-5f);
      EXPECT_NEAR(low[axis], -shape.halfExtent[axis], 1e-5f);
    }
  }
  EXPECT_FALSE(Mesh::Builtin("Teapot"));
}

TEST(MeshTest, EveryTriangleWindsTheSameWayAboutItsOutwardNormal) {
  // The renderer culls by winding: one triangle the other way round would be a hole.
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    auto mesh = Mesh::Builtin(shape.name);
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Indices();
    ASSERT_EQ(indices.size() % 3, 0u);
    int wrong = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const auto& a = vertices[indices[i]];
      const auto& b = vertices[indices[i + 1]];
      const auto& c = vertices[indices[i + 2]];
      glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      // Triangles squeezed to no area have a cross product near zero, whose direction means
      // nothing.
      if (glm::length(face) < 1e-9f) continue;  // The sphere's poles.
      glm::vec3 normal = a.normal + b.normal + c.normal;
      // Adds one when the face points away from its normals. A zero counts as wrong too, as it
      // would mean a normal lying flat in the face.
      wrong += glm::dot(face, normal) <= 0.0f;
      // Normals point away from the centre (the plane's point up).
      glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
      // The plane passes through the origin, so its centres are at right angles to its normals and
      // would give zero. The std::string makes this compare text, not pointers.
      if (shape.name != std::string("Plane")) wrong += glm::dot(normal, centre) <= 0.0f;
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
