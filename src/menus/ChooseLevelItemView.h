#pragma once

#include <cstdint>

#include "platform/scene/Handle.h"

class ChooseLevelItemEntity;

/// One entry of the level list, owned by the level-select page: shows the level's state and
/// grade and starts the level when pressed.
class ChooseLevelItemView {
 public:
  ChooseLevelItemView(ChooseLevelItemEntity& entity, std::int32_t id);

  engine::Handle<ChooseLevelItemEntity> Entity;
  /// The level index, 0-based; the player sees id + 1.
  std::int32_t id;

  /// Shows the entry's number, face and badge from the progress record.
  void Initial();
  /// Leaves the menu for level id + 1.
  void ChooseUP();
};
