#pragma once

#include <cstdint>

#include "framework/ui/BaseActivityUI.h"

class GameTimeEntity;

/// The game clock and the play state that all of gameplay shares. While play runs it adds each
/// frame's game time to `timeSpend`; every frame it shows the time as "mm:ss".
///
/// Who writes the play state:
///
/// | where                                        | change                                    |
/// |----------------------------------------------|-------------------------------------------|
/// | clock step                                   | timeSpend += frame time while kaiShiYouXi |
/// | clock View destroyed                         | timeSpend = 0                             |
/// | revive (YiDongView)                          | timeSpend = the entry's time; play stops  |
/// | clock View enabled                           | kaiShiYouXi = false                       |
/// | start page button (kaiShiYouXiView)          | kaiShiYouXi = true                        |
/// | pause page opened / closed                   | false / true                              |
/// | death zone (LeadView), victory (HUD)         | false                                     |
/// | restart, next level, back to menu            | true, before the level is rebuilt/closed  |
class GameTimeView : public BaseActivityUI {
 public:
  /// Seconds of play in the current level.
  static inline float timeSpend = 0.0f;
  /// 开始游戏: play is running.
  static inline bool kaiShiYouXi = false;

  /// The last displayed split of the time.
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  engine::Handle<GameTimeEntity> Entity;

  /// 时间UI: splits `timeSpend` into hours, minutes and seconds and shows "mm:ss" (hours are not
  /// shown).
  void ShiJianUI();

  /// Puts the play state back to its start-of-process values; for test fixtures only.
  static void ResetForTests();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  /// Once per frame, after all frame updates.
  void ClockStep();
};
