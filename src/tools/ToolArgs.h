#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tools {

/// The arguments shared by the converting subcommands: `IN -o OUT [--key-file FILE]`.
struct InOutArgs {
  std::filesystem::path input;
  std::filesystem::path output;
  /// Empty: the data key of the build.
  std::filesystem::path keyFile;
};

/// The arguments, or none with `error` set to what is wrong with them.
std::optional<InOutArgs> ParseInOutArgs(const std::vector<std::string>& args, std::string& error);

/// The 32-byte key: the first line of `keyFile`, or the build's data key when none is given.
std::optional<std::string> ResolveKey(const std::filesystem::path& keyFile, std::string& error);

/// Prints `message` as the subcommand's one error line and returns the failure status.
int Fail(const std::string& message);

}  // namespace tools
