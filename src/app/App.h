#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.h"

struct AutomationContext;
class AutomationDriver;
class Recorder;
class StateDump;

namespace engine {
class FramePacer;
class Runtime;
class WindowedApp;
}  // namespace engine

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
  /// The exit status when the run cannot start, else nothing.
  std::optional<int> Start();
  /// The window and its renderer, as frame systems of the run; false when either cannot be made.
  bool OpenWindow();
  bool LoadScript();
  /// Steps frames until something ends the run; the exit status.
  int Loop();
  /// What quitting saves (the same as going to the background).
  void SaveOnQuit();
  void Finish();

  AppOptions options_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::WindowedApp> windowed_;
  /// Windowed runs only: holds the frame rate where vsync does not.
  std::unique_ptr<engine::FramePacer> pacer_;
  std::unique_ptr<StateDump> dump_;
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<AutomationDriver> driver_;
  std::unique_ptr<AutomationContext> context_;
  std::int64_t frame_ = 0;
  /// --screen was given: it wins over the window size kept from the last run.
  bool screenGiven_ = false;
};

/// The build's content folder: next to the executable, where the build puts it.
std::filesystem::path DefaultContentDir();
/// $XDG_DATA_HOME/rollaway, else ~/.local/share/rollaway, else a folder in the working directory.
std::filesystem::path DefaultUserDataDir();
