/*
 * Splits script text into commands, one per line, and keeps each command's line number for
 * messages. Load reads a whole file and hands it to Parse.
 */
#include "app/automation/Script.h"

#include <fstream>
#include <sstream>

Script Script::Parse(std::string_view text) {
  Script script;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The comment is cut before the words are split, so a '#' inside a word ends the line there
    // too.
    if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    ScriptCommand command{.line = number};
    if (!(words >> command.name)) continue;
    for (std::string word; words >> word;) command.args.push_back(std::move(word));
    script.commands_.push_back(std::move(command));
  }
  return script;
}

std::optional<Script> Script::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}
