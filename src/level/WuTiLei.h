#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One configurable behaviour of a level object: its class name and its settings as text.
class WuTiLei {
 public:
  WuTiLei() = default;
  /// `className` may be qualified ("game::KaiGuanKongZhiID" or "Game.KaiGuanKongZhiID"); only the
  /// short name is stored.
  WuTiLei(std::string_view className, std::vector<std::string> shuJu);

  const std::vector<std::string>& ShuJu() const { return shuJu; }
  void SetShuJu(std::vector<std::string> value) { shuJu = std::move(value); }

  /// The behaviour's short class name.
  std::string type;
  /// The settings; when not empty the first string is the type number and readers skip it.
  std::vector<std::string> shuJu;

  bool operator==(const WuTiLei&) const = default;
};
