#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tools {

/// The whole of `file`; none with `error` set when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error);

/// Writes `content` to a temporary file beside `file` and renames it over `file`, so a failed or
/// interrupted run never leaves half an output that a build would take as up to date.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file,
                                       const std::string& content, std::string& error);

}  // namespace tools
