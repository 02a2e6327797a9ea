#pragma once

/// Registers the level's components (the holder's Entity, switch groups, teleporter data, the
/// exporter and the stand-alone loader) and its Views.
void RegisterLevelTypes();
