#pragma once

#include <cstdint>
#include <string>

/// The name of level `level` (from 1) in the player's language: the text table's row
/// "LevelName<level>", or "" when the table has none.
std::string LevelName(std::int32_t level);
