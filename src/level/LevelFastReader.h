#pragma once

#include <optional>
#include <string_view>

#include "level/WuTi.h"

/// The quick way through a level text of the usual shape: the keys of every object in their field
/// order, strings of printable ASCII without escapes, numbers that fit their fields; white space
/// anywhere between tokens. It gives up (none) on anything else, and LevelText then reads the
/// text with the general JSON reader, which gives the same level or names the fault; so this only
/// ever decides how fast a level is read, never what it reads as.
class LevelFastReader {
 public:
  static std::optional<WuTi> Read(std::string_view text);
};
