#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/Handle.h"

class LuckDrawEntity;

/// The lucky draw: a wheel of ten prize slots paid for by a rewarded video. The winner is drawn
/// when the page is shown; a spin runs the highlight fast around the wheel for 60 to 79 steps,
/// then a step every 10 frames until it rests on the winner, and a dialog offers the prize.
///
/// The wheel moves a step per drawn frame, not per second: the desktop frame cap keeps it at
/// display rate.
class LuckDrawView : public BaseActivityUI {
 public:
  /// 定时器: frames counted towards the next step.
  std::int32_t DingShiQi = 0;
  /// The slot the next step highlights.
  std::int32_t i = 0;
  /// 转动数: fast steps still to run.
  std::int32_t ZhuangDongShu = 0;
  /// 中奖号: the winning slot.
  std::int32_t ZhongJiangHao = 0;
  /// 开始: the wheel is spinning.
  bool KaiShi_bool = false;
  /// 开放: the spin button is to be made pressable on the next frame.
  bool KaiFang_bool = true;
  /// 奖励号: the slot whose prize is on offer.
  std::int32_t JiangLiHao = 0;
  engine::Handle<LuckDrawEntity> Entity;

  /// Hides the prize dialog, draws the fast steps and the winner, and labels the slots.
  void Initial();
  /// 中奖号: draws the winning slot; the slots' chances are fixed, whatever they pay.
  static std::int32_t ZhongJiangHao1();
  /// The slot a draw r of 1..999 wins.
  static std::int32_t SlotOfDraw(std::int32_t r);
  /// 广告: the spin button; a spin costs a rewarded video.
  void GuangGao();
  /// 开始旋转: the video paid out; the wheel starts in the next late phase.
  void KaiSiXuanZuan();
  /// 旋转: one animation frame, a step every `n` frames while fast.
  void XuanZhgaung(std::int32_t n);
  /// 发放奖励: shows the prize dialog with the winning slot's coins.
  void FaFangJiangLi();
  /// 奖励: the collect button; pays the prize on offer and closes the page.
  void JiangLi();
  /// 关闭: closes the page, which goes 2.0 s later.
  void GuangBi();

  /// Esc closes the page.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// The late-phase step: the animation while spinning, else the spin button's release.
  void Step();
  /// Highlights slot `i` and moves `i` on.
  void Highlight();
  /// The prize dialog, the collect button's grandparent; nullptr without one.
  engine::GameObject* PrizeDialog() const;
  /// The coins of the slot on offer; none (0) when that slot has no amount.
  std::int32_t Prize() const;
  /// The diagnostic line of a draw: the fast steps left, " #### ", the winner.
  void LogDraw() const;
  /// The id of the late-phase loop: the page object's instance id.
  std::string LoopId() const;
};
