#pragma once

#include <string>

#include "data/Data.h"
#include "data/PlayerPrefsSaveKey.h"

/// The player's settings.
class SetUpData : public Data<SetUpData> {
 public:
  /// 音乐: music muted.
  bool YingYue = false;
  /// 音效: sound effects muted.
  bool YingXiao = false;
  /// 摇杆: steering with the on-screen joystick (true) or by tilting the phone (false).
  bool YaoGan = true;

  std::string name() const override { return PlayerPrefsSaveKey::SetUp; }

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("YingYue", self.YingYue) && visit("YingXiao", self.YingXiao) &&
           visit("YaoGan", self.YaoGan);
  }
};
