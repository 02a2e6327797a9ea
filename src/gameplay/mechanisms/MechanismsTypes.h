#pragma once

/// Registers the level mechanisms' components (platforms, teleporters, switch pieces, trigger
/// areas, coins) and their Views.
void RegisterGameplayMechanismsTypes();
