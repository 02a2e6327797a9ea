#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/automation/Script.h"

/// Reading the words of a script command.
class CommandArgs {
 public:
  /// What `press` names: Entity[k].field[i], the indices optional (0).
  struct Target {
    std::string entity;
    int k = 0;
    std::string field;
    int i = 0;
  };

  static std::optional<float> Float(const std::string& word);
  static std::optional<int> Int(const std::string& word);
  /// Names of letters, digits and '_', indices of decimal digits within the int range.
  static std::optional<Target> PressTarget(std::string_view word);
  /// Every argument as a number, or nothing when there are not exactly `count` numbers.
  static std::optional<std::vector<float>> Floats(const ScriptCommand& command, std::size_t count);
  /// "usage: <name> <form>", the reason of a malformed command.
  static std::string Usage(const ScriptCommand& command, const char* form);
};
