#pragma once

#include "framework/ui/BaseActivityUI.h"

class OverEntity;

/// The failure page, opened by a death zone: plays the failure music while open and offers a
/// revive paid by a rewarded video, a restart and the way back to the menu. It may open several
/// times in one attempt; each closing reports a failure.
class OverView : public BaseActivityUI {
 public:
  engine::Handle<OverEntity> Entity;

  /// 复活: asks for a rewarded video that pays for the revive; tip 35 when none is ready.
  void FuHuo();
  /// The revive, once the video granted its reward: the ball goes back and the start page shows.
  void FuHuo1();
  /// 重置: restart the level.
  void ChongZhi();
  /// 菜单: back to the menu.
  void CaiDan();

  /// Esc goes back to the menu, the page's way out.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// The page is open: a page destroyed after it was closed has no closing left to report.
  bool open_ = false;
};
