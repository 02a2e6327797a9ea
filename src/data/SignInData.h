#pragma once

#include <cstdint>
#include <string>

#include "data/Data.h"
#include "data/PlayerPrefsSaveKey.h"

/// The daily sign-in state.
class SignInData : public Data<SignInData> {
 public:
  /// Number of daily sign-ins taken.
  std::int32_t BonusDays = 0;
  /// Network time stamp, in seconds, of the last sign-in.
  std::int32_t GameLoginTime = 0;

  std::string name() const override { return PlayerPrefsSaveKey::SignIn; }

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("BonusDays", self.BonusDays) && visit("GameLoginTime", self.GameLoginTime);
  }
};
