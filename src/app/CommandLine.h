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
  /// --screen; 0 when not given (a window then opens at the size it had at the last quit).
  int screenWidth = 0;
  int screenHeight = 0;
  /// Stop after this many frames; none runs until the script ends or the game quits.
  std::optional<std::int64_t> frames;
  std::filesystem::path script;
  std::filesystem::path record;
  std::filesystem::path dump;
  std::optional<std::uint32_t> seed;
  /// The fixed frame time of headless runs and of --fixed-step windows, in seconds.
  float frameTime = 1.0f / 60.0f;
  /// A window steps frameTime per drawn frame instead of the wall clock, as headless runs do.
  bool fixedStep = false;
  /// A window's frame cap (0: none), which also turns vsync off; none: the display's refresh
  /// rate, through vsync or, where vsync is unavailable, by pacing.
  std::optional<int> fps;
  /// Information lines on the terminal too, not only errors.
  bool verbose = false;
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
