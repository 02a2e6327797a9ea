/*
 * Makes the render components and their resources available by name. Each component type is
 * registered with a table that ties field names to member pointers, and the loaders for Material
 * and Mesh are registered alongside, as MeshRenderer's fields refer to both.
 */
#include "platform/render/RenderComponents.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
  // The quoted names are what templates spell, so a member can be renamed freely but its string
  // cannot without changing the content too.
  ComponentRegistry::Register<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("skyTopColor", &Camera::skyTopColor)
      .Field("skyHorizonColor", &Camera::skyHorizonColor)
      .Field("groundColor", &Camera::groundColor)
      .Field("fogStart", &Camera::fogStart)
      .Field("fogEnd", &Camera::fogEnd)
      .Field("depth", &Camera::depth);
  ComponentRegistry::Register<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength);
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
      .Field("mesh", &MeshRenderer::mesh)
      .Field("material", &MeshRenderer::material)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("receiveShadows", &MeshRenderer::receiveShadows);

  RegisterMaterialLoader();
  Resources::RegisterLoader<Mesh>([](Resources&, std::string_view path) {
    // "Meshes/Cube" loses its prefix and asks Builtin for "Cube"; other folders and unknown shapes
    // both give an empty pointer, with no error line here.
    constexpr std::string_view kFolder = "Meshes/";
    if (!path.starts_with(kFolder)) return std::shared_ptr<Mesh>();
    return Mesh::Builtin(path.substr(kFolder.size()));
  });
}

}  // namespace engine
