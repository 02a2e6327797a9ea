#pragma once

/// Registers the component, View and Listen classes of every subsystem of the game.
void RegisterGameTypes();
