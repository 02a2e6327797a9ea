#pragma once

#include <cstdint>
#include <functional>

class AutomationDriver;
class Recorder;
class StateDump;

namespace engine {
class Runtime;
}

/// What command handlers reach: the run, the driver to plug into, the replay being recorded
/// (none when not recording) and the dump.
struct AutomationContext {
  engine::Runtime& runtime;
  AutomationDriver& driver;
  Recorder* recorder;
  StateDump& dump;
  /// Frames run so far.
  std::function<std::int64_t()> frame;
  /// Saves what quitting saves; `app quit` calls it before the run ends.
  std::function<void()> quit;
};
