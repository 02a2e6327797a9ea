#pragma once

namespace engine {

/// Registers Camera, Light and MeshRenderer with their template fields, and the resource loaders
/// of materials ("Materials/<name>" → `<name>.material.json`) and built-in meshes
/// ("Meshes/Cube", "Meshes/Sphere", "Meshes/Cylinder", "Meshes/Plane"). Safe to call again.
void RegisterRenderComponents();

}  // namespace engine
