#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace engine {

class Material;
class Mesh;

/// Draws a mesh at its object's transform with a shared material. Template fields: "mesh"
/// ("res:Meshes/Cube", "Sphere", "Cylinder", "Plane"), "material" ("res:Materials/x"),
/// "castShadows", "receiveShadows".
class MeshRenderer : public Behaviour {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  bool receiveShadows = true;
};

}  // namespace engine
