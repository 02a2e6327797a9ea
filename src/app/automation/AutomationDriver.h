#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/automation/Script.h"

/// What running one command asks of the driver.
struct CommandOutcome {
  /// Empty on success; otherwise the reason the script fails.
  std::string error;
  /// Frames the command spans; the script goes on after them.
  int frames = 0;
  /// Called before each of those frames with its index (0 first).
  std::function<void(int frame)> perFrame;
  /// Ends the run after this command.
  bool quit = false;

  static CommandOutcome Fail(std::string reason) { return {.error = std::move(reason)}; }
};

/// Plays an automation script against the running game, one frame at a time. Each subsystem
/// plugs its commands in by name, so the driver knows none of them.
class AutomationDriver {
 public:
  using Handler = std::function<CommandOutcome(const ScriptCommand&)>;
  enum class State { Running, Finished, Failed, Quit };

  explicit AutomationDriver(Script script) : script_(std::move(script)) {}

  /// Adds the handler of command `name`, replacing an earlier one.
  void AddCommand(std::string name, Handler handler);

  /// Runs the commands due before the next frame. Running: step one frame and call again.
  State BeforeFrame();
  /// "script:<line>: <reason>" once the state is Failed.
  const std::string& Error() const { return error_; }

 private:
  CommandOutcome Run(const ScriptCommand& command);

  Script script_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::size_t next_ = 0;
  CommandOutcome spanning_;
  int spanFrame_ = 0;
  std::string error_;
};
