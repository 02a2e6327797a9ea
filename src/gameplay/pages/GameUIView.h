#pragma once

#include <cstdint>
#include <optional>

#include "data/Entity_CheckpointConfig.h"
#include "framework/ui/BaseActivityUI.h"

class GameUIEntity;

/// The in-game HUD: counts the coins taken in this level attempt, declares victory at the level's
/// coin total, opens the pause page and switches between joystick and tilt steering.
class GameUIView : public BaseActivityUI {
 public:
  /// The level number; 2 until the View starts, then the current level.
  std::int32_t id = 2;
  /// Coins taken in this attempt.
  float totalCoins = 0.0f;
  /// The level table's row of `id`; none when the table has no row for it.
  std::optional<Entity_CheckpointConfig::Param> Param;
  engine::Handle<GameUIEntity> Entity;

  /// One more coin taken (the "TotalCoins" event).
  void TotalCoinsUpdate();
  /// 胜利: all coins taken; play stops and the completion page opens.
  void Victory();
  /// 暂停: opens the pause page.
  void ZanTin();
  /// 控制: flips between joystick and tilt steering.
  void KongZi();
  /// Shows the steering mode: its icon, and the joystick only in joystick mode.
  void UPKongZi();

  /// Esc pauses a level in play.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void RefreshCoins();
};
