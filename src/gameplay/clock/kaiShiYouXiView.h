#pragma once

#include "framework/ui/BaseActivityUI.h"

class kaiShiYouXiEntity;

/// 开始游戏: the start page. Its button starts play, hides the page and has the ball take the
/// phone's current attitude as the tilt neutral. It names the level being played.
class kaiShiYouXiView : public BaseActivityUI {
 public:
  engine::Handle<kaiShiYouXiEntity> Entity;

  /// 开始: the start button.
  void KaiSi();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
};
