/*
 * Turns the words of a script command into numbers and press targets, giving nothing for a
 * malformed word so that the command handler can fail with the usage text.
 */
#include "app/automation/CommandArgs.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseWhole(const std::string& word) {
  Number value{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "12a" is refused rather than read as 12.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// A name and an optional "[index]" at the front of `rest`, which loses what was read; false when
// there is no name or the index is not decimal digits within the int range.
bool ReadNameAndIndex(std::string_view& rest, std::string& name, int& index) {
  std::size_t length = 0;
  while (length < rest.size() &&
         (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_'))
    ++length;
  if (length == 0) return false;
  name = std::string(rest.substr(0, length));
  rest.remove_prefix(length);
  if (!rest.starts_with('[')) return true;
  const std::size_t close = rest.find(']');
  if (close == std::string_view::npos) return false;
  // The close position counts from the opening bracket: for "[12]" it is 3, so two characters are
  // taken.
  const std::string digits(rest.substr(1, close - 1));
  std::optional<int> parsed = ParseWhole<int>(digits);
  // The first-digit test is what refuses "[-1]", since the number parser accepts a minus sign.
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0])) || !parsed)
    return false;
  index = *parsed;
  rest.remove_prefix(close + 1);
  return true;
}

}  // namespace

std::optional<CommandArgs::Target> CommandArgs::PressTarget(std::string_view word) {
  Target target;
  // The first read strips the entity from the front of the word, so a dot must come next:
  // "Door[2].lock" leaves ".lock", with k at 2 and i at its default 0.
  if (!ReadNameAndIndex(word, target.entity, target.k) || !word.starts_with('.')) return {};
  word.remove_prefix(1);
  if (!ReadNameAndIndex(word, target.field, target.i) || !word.empty()) return {};
  return target;
}

std::optional<float> CommandArgs::Float(const std::string& word) {
  std::optional<float> value = ParseWhole<float>(word);
  // from_chars also reads "inf" and "nan", which are refused here before they can reach a handler.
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
