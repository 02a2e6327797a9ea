#pragma once

#include <array>
#include <cstdint>
#include <glm/vec4.hpp>

#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/Handle.h"

class SignInEntity;

/// The daily sign-in page: once per local calendar day, today taken from the network time, the
/// player claims the coins of the next day of a seven-day cycle, or twice as many after a
/// rewarded video. Without a network time no sign-in is possible and the page says it is waiting.
class SignInView : public BaseActivityUI {
 public:
  engine::Handle<SignInEntity> Entity;
  /// [0] gold "#FFDB7C", the slot that can be claimed now; [1] white "#FFFFFF".
  std::array<glm::vec4, 2> colors{};

  /// Shows every day slot, then the buttons.
  void Initial();
  /// Shows both sign-in buttons when a sign-in is possible now, hides both otherwise, and says
  /// why in the status line when they are hidden.
  void UpdateAd();
  /// 签到: signs in for today and pays the day's coins.
  void QianDao();
  /// Signs in by a rewarded video for double; without a loaded video says so (text 35).
  void QianDao1();
  /// The video's reward: signs in for today and pays double.
  void QianDao11();
  /// 奖励: pays `multiplier` times the coins of the slot just claimed and publishes "Money".
  void JianLi(std::int32_t multiplier);
  /// 关闭: hides the page, which goes 2.0 s later unless it is opened again.
  void GuanBi();

  /// Whether the player may sign in now: the network time is known and the last sign-in was not
  /// on today's local date.
  static bool CanSignIn();

  /// Esc closes the page.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  /// Shows slot `i` as claimed, claimable now or still to come.
  void ShowSlot(std::size_t i, bool signInPossible);
  /// Counts today's sign-in and pays it, unless today is signed in already or no time is known:
  /// the buttons may have been pressed, or a video's reward earned, before the page caught up.
  void SignIn(std::int32_t multiplier);
};
