/*
 * Holds the helpers the subcommands share: argument parsing, the choice of key and the error line.
 * The first two leave their message in error and return nothing; the caller prints it through
 * Fail.
 */
#include "tools/ToolArgs.h"

#include <iostream>

#include "BuildSettings.h"
#include "tools/ToolFiles.h"

namespace tools {

std::optional<InOutArgs> ParseInOutArgs(const std::vector<std::string>& args, std::string& error) {
  InOutArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o" || arg == "--key-file") {
      // Tested before ++i, which would otherwise step past the last argument.
      if (i + 1 == args.size()) {
        error = arg + " needs a file name";
        return std::nullopt;
      }
      (arg == "-o" ? parsed.output : parsed.keyFile) = args[++i];
    } else if (arg.starts_with("-") && arg != "-") {
      error = "unknown option " + arg;
      return std::nullopt;
    } else if (parsed.input.empty()) {
      parsed.input = arg;
    } else {
      error = "more than one input file (" + parsed.input.string() + ", " + arg + ")";
      return std::nullopt;
    }
  }
  // Either one missing gives the same message; keyFile may stay empty.
  if (parsed.input.empty() || parsed.output.empty()) {
    error = "an input file and -o OUTPUT are needed";
    return std::nullopt;
  }
  return parsed;
}

std::optional<std::string> ResolveKey(const std::filesystem::path& keyFile, std::string& error) {
  if (keyFile.empty()) return std::string(BuildSettings::kDataKey);
  auto text = ReadFile(keyFile, error);
  if (!text) return std::nullopt;
  // Cutting at the first CR or LF drops either style of line ending. Without one, find_first_of
  // gives npos and the whole text is the key.
  std::string key = text->substr(0, text->find_first_of("\r\n"));
  if (key.size() != 32) {
    // The key itself is never printed.
    error =
        keyFile.string() + ": the key must be 32 characters, found " + std::to_string(key.size());
    return std::nullopt;
  }
  return key;
}

// Returning the status lets a handler report and leave in one statement, return Fail(error).
int Fail(const std::string& message) {
  std::cerr << "rollaway-level: " << message << "\n";
  return 1;
}

}  // namespace tools
