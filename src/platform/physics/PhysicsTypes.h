#pragma once

namespace engine {

/// Registers Rigidbody and the colliders with their fields, for templates.
void RegisterPhysicsComponents();

}  // namespace engine
