#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One command line of an automation script.
struct ScriptCommand {
  /// 1-based line number in the script, for error messages.
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

/// An automation script: one command per line, words split by blanks, `#` starts a comment.
class Script {
 public:
  static Script Parse(std::string_view text);
  /// Nothing when the file cannot be read.
  static std::optional<Script> Load(const std::filesystem::path& file);

  const std::vector<ScriptCommand>& Commands() const { return commands_; }

 private:
  std::vector<ScriptCommand> commands_;
};
