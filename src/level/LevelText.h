#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/WuTi.h"

/// The JSON text of a level: one compact object whose keys are the record fields, in field order.
///
///   {"wuTiZus":[{"fangKuais":{"position":{"x":0.0,"y":1.5,"z":0.0},
///     "rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"localScale":{"x":1.0,"y":1.0,"z":1.0},
///     "name":"Coin","setActive":true,"tag":"Untagged"},"guangXi":0,"wuTiLei":[]}]}
class LevelText {
 public:
  /// Outcome of parsing: the level, or why the text is not one.
  struct [[nodiscard]] Parsed {
    std::optional<WuTi> level;
    std::string error;
  };

  /// Compact text with every key written; floats read back to the same 32-bit value.
  static std::string Write(const WuTi& level);
  /// Accepts any JSON number form ("-0" is −0); every key of the layout must be present with its
  /// JSON type.
  static Parsed Parse(std::string_view text);
};
