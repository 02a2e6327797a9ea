#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class Runtime;
}

/// One run of the game: the runtime, the start scene and the main loop, as the command line
/// asks for them.
class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Runs until the game quits, the frame limit is reached or the script ends; the exit status.
  int Run();

  /// Asks the main loop to stop at the end of the current frame; safe from a signal handler.
  static void RequestStop();

 private:
  bool Start();
  void Finish();

  AppOptions options_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::int64_t frame_ = 0;
};

/// The build's content folder: next to the executable, where the build puts it.
std::filesystem::path DefaultContentDir();
/// $XDG_DATA_HOME/rollaway, else ~/.local/share/rollaway, else a folder in the working directory.
std::filesystem::path DefaultUserDataDir();
