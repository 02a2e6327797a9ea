#pragma once

/// The storage keys of the save-data records and the names of the bus events about them.
class PlayerPrefsSaveKey {
 public:
  static constexpr const char* Checkpoint = "Checkpoint";
  static constexpr const char* SetUp = "SetUp";
  static constexpr const char* Goods = "Goods";
  static constexpr const char* SignIn = "SignIn";
  static constexpr const char* Money = "Money";
  static constexpr const char* ColorChanging = "ColorChanging";
  static constexpr const char* MapChanging = "MapChanging";
  static constexpr const char* SkinChanging = "SkinChanging";
  static constexpr const char* TotalCoins = "TotalCoins";
  static constexpr const char* Resurrection = "Resurrection";
  static constexpr const char* GravityInduction = "GravityInduction";
};
