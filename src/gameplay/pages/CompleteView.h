#pragma once

#include <optional>
#include <string>

#include "data/Entity_CheckpointConfig.h"
#include "framework/ui/BaseActivityUI.h"

class CompleteEntity;

/// The completion page: grades the play time with stars, marks the level completed, unlocks the
/// next one and pays its reward the first time; offers the menu, a replay and the next level.
/// Made anew for each completed attempt, since the level is rebuilt or closed after it.
class CompleteView : public BaseActivityUI {
 public:
  /// The level table's row of the current level; none when the table has no row for it.
  std::optional<Entity_CheckpointConfig::Param> Param;
  engine::Handle<CompleteEntity> Entity;

  /// 星: the star grade of `timeSpend`, 0–3, or −1 between the one-star and no-star limits;
  /// shows the grade's sprite (−1 leaves the sprite as it is).
  int Star();
  /// 时间UI: the play time as "mm:ss", hours dropped.
  std::string ShiJianUI() const;
  /// 返回: back to the menu.
  void FanHui();
  /// 重新: replay the level.
  void CongXing();
  /// 下一关: on to the next level, or to the level select after the last one.
  void XiaYiGuan();

  /// Esc goes back to the menu, the page's way out.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// The completion bookkeeping on the level records and the coin balance.
  void Settle();
  void SetText(std::size_t index, const std::string& value);
};
