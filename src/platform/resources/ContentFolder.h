#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The built content folder of a program started without one: `fromProgram` (the build's path
/// from the program's folder to the content, so a build tree can be moved whole) taken from the
/// folder of the running program, or from the working folder when that cannot be read.
std::filesystem::path ContentBesideProgram(std::string_view fromProgram);

}  // namespace engine
