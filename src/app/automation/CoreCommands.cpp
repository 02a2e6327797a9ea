/*
 * Supplies the script commands that control time, the application's state, state dumps,
 * screenshots and adverts. Each handler checks its words first and returns an outcome: an error
 * ends the script, a frame count holds it, and quit ends the run. Handlers that act on the game
 * reach it through the shared context. The app pause and resume commands and the ad commands also
 * add themselves to the replay when one is being recorded.
 */
#include "app/automation/CoreCommands.h"

#include <chrono>
#include <thread>

#include "app/automation/AutomationContext.h"
#include "app/automation/AutomationDriver.h"
#include "app/automation/CommandArgs.h"
#include "app/automation/Recorder.h"
#include "app/automation/StateDump.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/LocalAdsClient.h"
#include "services/ads/TuoZhan.h"

namespace {

// Upper bound of one sleep, inclusive: one minute.
constexpr int kLongestSleepMilliseconds = 60000;

// "wait 0" is valid and holds nothing, so the next command runs before the same frame.
CommandOutcome Wait(const ScriptCommand& command) {
  std::optional<int> frames =
      command.args.size() == 1 ? CommandArgs::Int(command.args[0]) : std::nullopt;
  if (!frames || *frames < 0) return CommandOutcome::Fail(CommandArgs::Usage(command, "FRAMES"));
  return {.frames = *frames};
}

// Lets work that runs off the main loop (the network-time exchange, file reads) finish before
// the next frame, which headless runs would otherwise reach in microseconds.
CommandOutcome Sleep(const ScriptCommand& command) {
  std::optional<int> milliseconds =
      command.args.size() == 1 ? CommandArgs::Int(command.args[0]) : std::nullopt;
  if (!milliseconds || *milliseconds < 0 || *milliseconds > kLongestSleepMilliseconds)
    return CommandOutcome::Fail(CommandArgs::Usage(command, "MILLISECONDS"));
  // Blocks the calling thread, so no frame is stepped meanwhile, and the outcome spans no frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(*milliseconds));
  return {};
}

CommandOutcome App(AutomationContext& context, const ScriptCommand& command) {
  const std::string what = command.args.size() == 1 ? command.args[0] : "";
  if (what == "quit") {
    // Saving comes before the quit outcome is returned, because the driver reports Quit at once
    // and reads no further command.
    context.quit();
    return {.quit = true};
  }
  if (what != "pause" && what != "resume")
    return CommandOutcome::Fail(CommandArgs::Usage(command, "pause|resume|quit"));
  // Recorded before the game is told, so that anything recorded in response comes after this line
  // in the replay.
  if (context.recorder) context.recorder->Add("app " + what);
  context.runtime.NotifyApplicationPause(what == "pause");
  return {};
}

CommandOutcome Dump(AutomationContext& context, const ScriptCommand& command) {
  if (command.args.size() != 1) return CommandOutcome::Fail(CommandArgs::Usage(command, "FILE"));
  // The frame count is asked for at the moment of the dump, so it matches the state being written.
  if (!context.dump.Write(command.args[0], context.runtime, context.frame()))
    return CommandOutcome::Fail("cannot write " + command.args[0]);
  return {};
}

CommandOutcome Screenshot(AutomationContext& context, const ScriptCommand& command) {
  if (command.args.size() != 1) return CommandOutcome::Fail(CommandArgs::Usage(command, "FILE"));
  auto* renderer = context.runtime.FindSystem<engine::Renderer>();
  if (!renderer) return CommandOutcome::Fail("screenshot: headless runs draw nothing");
  // The picture is taken when the next frame is drawn.
  renderer->RequestScreenshot(command.args[0]);
  // Spanning one frame lets the picture be drawn before a following command runs; without it, an
  // "app quit" on the next line would end the run first.
  return {.frames = 1};
}

CommandOutcome Ad(AutomationContext& context, const ScriptCommand& command) {
  const std::string what = command.args.size() == 1 ? command.args[0] : "";
  if (what != "finish" && what != "close")
    return CommandOutcome::Fail(CommandArgs::Usage(command, "finish|close"));
  // The cast gives null both when there is no client and when it is of another class, so one test
  // covers both.
  auto* client = dynamic_cast<LocalAdsClient*>(TuoZhan::Instance().Client());
  if (!client) return CommandOutcome::Fail("ad: the advertising client is not the local one");
  const bool shown = what == "finish" ? client->FinishShowing() : client->CloseShowing();
  if (!shown) return CommandOutcome::Fail("ad: no advert is shown");
  // Recorded after the call has succeeded, so a refused command does not enter the replay.
  if (context.recorder) context.recorder->Add("ad " + what);
  return {};
}

}  // namespace

// The handlers keep a reference to the context, which must therefore outlive their use by the
// driver.
void AddCoreCommands(AutomationContext& context) {
  AutomationDriver& driver = context.driver;
  driver.AddCommand("wait", Wait);
  driver.AddCommand("sleep", Sleep);
  driver.AddCommand("app", [&context](const ScriptCommand& c) { return App(context, c); });
  driver.AddCommand("dump", [&context](const ScriptCommand& c) { return Dump(context, c); });
  driver.AddCommand("screenshot",
                    [&context](const ScriptCommand& c) { return Screenshot(context, c); });
  driver.AddCommand("ad", [&context](const ScriptCommand& c) { return Ad(context, c); });
}
