#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the `rollaway` command line asks for.
struct AppOptions {
  bool headless = false;
  /// Empty: the content folder of the build, next to the executable.
  std::filesystem::path contentDir;
  /// Empty: $XDG_DATA_HOME/rollaway, else ~/.local/share/rollaway.
  std::filesystem::path userDataDir;
  /// Empty: the device language (environment locale, then SDL's preferred locales).
  std::string lang;
  int screenWidth = 1280;
  int screenHeight = 720;
  /// Stop after this many frames; none runs until the script ends or the game quits.
  std::optional<std::int64_t> frames;
  std::filesystem::path script;
  std::filesystem::path record;
  std::filesystem::path dump;
  std::optional<std::uint32_t> seed;
  bool help = false;
  bool version = false;
};

/// Either the options or the reason the arguments were refused.
struct ParsedCommandLine {
  std::optional<AppOptions> options;
  std::string error;
};

/// Reads the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

/// The usage text printed by --help and after a bad argument.
std::string UsageText();
