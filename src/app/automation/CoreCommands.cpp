#include "app/automation/CoreCommands.h"

#include "app/automation/AutomationContext.h"
#include "app/automation/AutomationDriver.h"
#include "app/automation/CommandArgs.h"
#include "app/automation/Recorder.h"
#include "app/automation/StateDump.h"
#include "platform/runtime/Runtime.h"

namespace {

CommandOutcome Wait(const ScriptCommand& command) {
  std::optional<int> frames =
      command.args.size() == 1 ? CommandArgs::Int(command.args[0]) : std::nullopt;
  if (!frames || *frames < 0) return CommandOutcome::Fail(CommandArgs::Usage(command, "FRAMES"));
  return {.frames = *frames};
}

CommandOutcome App(AutomationContext& context, const ScriptCommand& command) {
  const std::string what = command.args.size() == 1 ? command.args[0] : "";
  if (what == "quit") {
    context.quit();
    return {.quit = true};
  }
  if (what != "pause" && what != "resume")
    return CommandOutcome::Fail(CommandArgs::Usage(command, "pause|resume|quit"));
  if (context.recorder) context.recorder->Add("app " + what);
  context.runtime.NotifyApplicationPause(what == "pause");
  return {};
}

CommandOutcome Dump(AutomationContext& context, const ScriptCommand& command) {
  if (command.args.size() != 1) return CommandOutcome::Fail(CommandArgs::Usage(command, "FILE"));
  if (!context.dump.Write(command.args[0], context.runtime, context.frame()))
    return CommandOutcome::Fail("cannot write " + command.args[0]);
  return {};
}

}  // namespace

void AddCoreCommands(AutomationContext& context) {
  AutomationDriver& driver = context.driver;
  driver.AddCommand("wait", Wait);
  driver.AddCommand("app", [&context](const ScriptCommand& c) { return App(context, c); });
  driver.AddCommand("dump", [&context](const ScriptCommand& c) { return Dump(context, c); });
  driver.AddCommand("screenshot", [](const ScriptCommand&) {
    return CommandOutcome::Fail("screenshot: headless runs draw nothing");
  });
  driver.AddCommand("joystick", [](const ScriptCommand&) {
    return CommandOutcome::Fail("joystick: there is no on-screen joystick in this build");
  });
  driver.AddCommand("ad", [](const ScriptCommand&) {
    return CommandOutcome::Fail("ad: there is no advertising overlay in this build");
  });
}
