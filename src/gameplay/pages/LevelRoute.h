#pragma once

#include <cstdint>
#include <optional>

#include "data/Entity_CheckpointConfig.h"

/// The ways into a level and out of an attempt that the pages share. The ways out set the play
/// flag before the level is rebuilt or closed; all reach the loader through the level holder.
class LevelRoute {
 public:
  /// The level table's row of level `level`; none, with an error line, when the table lacks it.
  static std::optional<Entity_CheckpointConfig::Param> Row(std::int32_t level);
  /// Whether no level follows level `level`.
  static bool IsLast(std::int32_t level);

  /// From the menu into level `level`: the menu's UI root off, the level holder on, the level
  /// built, and a random background track.
  static void Enter(std::int32_t level);
  /// Builds level `level` afresh.
  static void Play(std::int32_t level);
  /// Closes the level and shows the menu's UI root again.
  static void ToMenu();
  /// ToMenu, then the level-select page on top of the menu.
  static void ToLevelSelect();
};
