#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The level table: one row per level.
class Entity_CheckpointConfig {
 public:
  class Param {
   public:
    /// Level number, 1-based.
    std::int32_t ID = 0;
    /// Coins in the level; collecting all of them wins it.
    std::int32_t TotalCoins = 0;
    /// Notes for the authors; the game does not read it.
    std::string Route;
    /// Time limits in seconds for three, two and one stars, and beyond which there are none.
    std::int32_t Star3 = 0;
    std::int32_t Star2 = 0;
    std::int32_t Star1 = 0;
    std::int32_t Star0 = 0;
    /// Coins paid when the level is completed for the first time.
    std::int32_t Reward = 0;

    template <class Self, class Visit>
    static bool Fields(Self& self, Visit&& visit) {
      return visit("ID", self.ID) && visit("TotalCoins", self.TotalCoins) &&
             visit("Route", self.Route) && visit("Star3", self.Star3) &&
             visit("Star2", self.Star2) && visit("Star1", self.Star1) &&
             visit("Star0", self.Star0) && visit("Reward", self.Reward);
    }
  };

  std::vector<Param> param;

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("param", self.param);
  }
};
