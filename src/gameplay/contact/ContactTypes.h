#pragma once

/// Registers the contact relay, CollisionListener, by name (it has no template fields).
void RegisterGameplayContactTypes();
