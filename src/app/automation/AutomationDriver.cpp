/*
 * Plays a script by finding each command's handler by name and holding the script for the frames
 * that the handler's outcome asks for.
 */
#include "app/automation/AutomationDriver.h"

void AutomationDriver::AddCommand(std::string name, Handler handler) {
  handlers_[std::move(name)] = std::move(handler);
}

AutomationDriver::State AutomationDriver::BeforeFrame() {
  // Commands that span no frames run back to back here. "wait 2" makes two calls return Running,
  // and the third reads the next command.
  while (spanFrame_ >= spanning_.frames) {
    if (next_ == script_.Commands().size()) return State::Finished;
    const ScriptCommand& command = script_.Commands()[next_++];
    CommandOutcome outcome = Run(command);
    if (!outcome.error.empty()) {
      error_ = "script:" + std::to_string(command.line) + ": " + outcome.error;
      return State::Failed;
    }
    if (outcome.quit) return State::Quit;
    spanning_ = std::move(outcome);
    spanFrame_ = 0;
  }
  if (spanning_.perFrame) spanning_.perFrame(spanFrame_);
  ++spanFrame_;
  return State::Running;
}

CommandOutcome AutomationDriver::Run(const ScriptCommand& command) {
  auto handler = handlers_.find(command.name);
  if (handler == handlers_.end()) return CommandOutcome::Fail("unknown command " + command.name);
  return handler->second(command);
}
