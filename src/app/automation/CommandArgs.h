#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/automation/Script.h"

/// Reading the words of a script command.
class CommandArgs {
 public:
  static std::optional<float> Float(const std::string& word);
  static std::optional<int> Int(const std::string& word);
  /// Every argument as a number, or nothing when there are not exactly `count` numbers.
  static std::optional<std::vector<float>> Floats(const ScriptCommand& command, std::size_t count);
  /// "usage: <name> <form>", the reason of a malformed command.
  static std::string Usage(const ScriptCommand& command, const char* form);
};
