#include "app/automation/CommandArgs.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseWhole(const std::string& word) {
  Number value{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<float> CommandArgs::Float(const std::string& word) {
  std::optional<float> value = ParseWhole<float>(word);
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<int> CommandArgs::Int(const std::string& word) {
  return ParseWhole<int>(word);
}

std::optional<std::vector<float>> CommandArgs::Floats(const ScriptCommand& command,
                                                      std::size_t count) {
  if (command.args.size() != count) return std::nullopt;
  std::vector<float> values;
  for (const std::string& word : command.args) {
    std::optional<float> value = Float(word);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::string CommandArgs::Usage(const ScriptCommand& command, const char* form) {
  return "usage: " + command.name + " " + form;
}
