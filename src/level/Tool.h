#pragma once

#include <string>
#include <string_view>

/// Level helpers of the game's `Tool` namespace (its cipher lives with the save data).
namespace Tool {

/// Whether a level record's name `a` names the template `b`: `a` loses its " (n)" instance
/// suffix, `b` everything from the "(" of a "(Clone)" on; then the two must be equal.
bool DuiBiString(std::string_view a, std::string_view b);

/// The packaged data folder followed by "/".
std::string JsonPath_ANDROID();

}  // namespace Tool
