#pragma once

#include <optional>

#include "framework/tween/Tweener.h"
#include "framework/ui/BaseActivityUI.h"

class MainUIEntity;

/// The main menu, the base page of the game: coin balance and the doors to every other page. The
/// lucky-draw button pulses while the menu is shown.
class MainUIView : public BaseActivityUI {
 public:
  engine::Handle<MainUIEntity> Entity;
  /// The pulsing of the lucky-draw button while the menu is active.
  std::optional<Dy::Tweener> tweener;

  /// Shows the coin balance; also run on "Money".
  void MoneyUpdate();
  /// 活动: the daily sign-in.
  void HuoDong();
  /// 商城: the shop, which takes the menu's place.
  void ShangCheng();
  /// 帮助: help.
  void BangZhu();
  /// 设置: settings.
  void SheZi();
  /// 关卡: level select.
  void GuanQiu();
  /// 抽奖: the lucky draw.
  void ChouJiang();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};
