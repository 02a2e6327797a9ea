#pragma once

#include <cstdint>
#include <queue>
#include <string>

#include "framework/ui/BaseActivityUI.h"
#include "platform/time/Timers.h"

class TipsEntity;

/// The short-message page every page uses to say that something cannot be done. Messages queue
/// up and show one after the other, 2.0 s each; the page goes 1.0 s after the last one.
class TipsView : public BaseActivityUI {
 public:
  engine::Handle<TipsEntity> Entity;
  /// Messages waiting to be shown, oldest first.
  std::queue<std::string> q;
  /// The countdown of the message on screen; 0 when there is none.
  engine::TimerId timer = 0;
  /// A message is on screen.
  bool isShow = false;

  /// Shows the localised text `textId` on the tips page; an absent text shows as an empty message.
  static void ShowText(std::int32_t textId);

  /// Queues `text`, shown at once when nothing else is on screen.
  void Add(const std::string& text);
  /// Stops the message on screen and hides the page; what is queued shows with the next Add.
  void Hide();

 protected:
  void OnCreated() override;

 private:
  /// Shows the oldest queued message for 2.0 s, or lets the page go when none is left.
  void Next();
  void CancelTimer();
};
