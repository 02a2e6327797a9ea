#pragma once

#include <cstdint>
#include <optional>

#include "data/Entity_CheckpointConfig.h"

/// The ways out of a level attempt that the in-game pages share. Each one sets the play flag
/// before the level is rebuilt or closed, and reaches the loader through the level holder.
class LevelRoute {
 public:
  /// The level table's row of level `level`; none, with an error line, when the table lacks it.
  static std::optional<Entity_CheckpointConfig::Param> Row(std::int32_t level);
  /// Whether no level follows level `level`.
  static bool IsLast(std::int32_t level);

  /// Builds level `level` afresh.
  static void Play(std::int32_t level);
  /// Closes the level and shows the menu's UI root again.
  static void ToMenu();
  /// ToMenu, then the level-select page on top of the menu.
  static void ToLevelSelect();
};
