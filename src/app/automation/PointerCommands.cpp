/*
 * Turns the tap, drag, pointer and press script commands into pointer events. Each handler checks
 * its arguments first and answers bad ones with a failure that carries a usage line or a reason.
 * Tap, drag and press return an outcome whose perFrame callback sends the events while frames run;
 * the raw pointer command sends its event at once. Everything goes out through a ScriptPointer,
 * which takes reference-screen coordinates, so press, which finds its spot in screen coordinates,
 * converts it before sending.
 */
#include "app/automation/PointerCommands.h"

#include <glm/vec2.hpp>

#include "app/automation/AutomationContext.h"
#include "app/automation/AutomationDriver.h"
#include "app/automation/CommandArgs.h"
#include "app/automation/SceneQuery.h"
#include "app/automation/ScriptPointer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using PointerAction = ScriptPointer::Action;

CommandOutcome Tap(ScriptPointer pointer, const ScriptCommand& command) {
  auto at = CommandArgs::Floats(command, 2);
  if (!at) return CommandOutcome::Fail(CommandArgs::Usage(command, "X Y"));
  glm::vec2 point((*at)[0], (*at)[1]);
  // The event system handles queued events in the next frame's input phase: the tap spans it.
  return {.frames = 1, .perFrame = [pointer, point](int) {
            // Down must come before Up, and both are sent in the same callback, so the outcome
            // needs a single frame.
            pointer.Send(PointerAction::Down, point);
            pointer.Send(PointerAction::Up, point);
          }};
}

CommandOutcome Drag(ScriptPointer pointer, const ScriptCommand& command) {
  auto args = CommandArgs::Floats(command, 5);
  // FRAMES is parsed with the other four numbers and then again as an integer. args[4] is touched
  // only after the first parse succeeded, so a short command never indexes past its arguments.
  std::optional<int> frames = args ? CommandArgs::Int(command.args[4]) : std::nullopt;
  if (!args || !frames || *frames < 1)
    return CommandOutcome::Fail(CommandArgs::Usage(command, "X1 Y1 X2 Y2 FRAMES"));
  glm::vec2 from((*args)[0], (*args)[1]);
  glm::vec2 to((*args)[2], (*args)[3]);
  // The callback runs after this function has returned, so it holds copies of the points and the
  // frame count, not references.
  return {.frames = *frames, .perFrame = [pointer, from, to, frames = *frames](int frame) {
            if (frame == 0) pointer.Send(PointerAction::Down, from);
            // Uses frame + 1 so that the last move lands exactly on the end point. Dragging x from
            // 0 to 100 over 4 frames moves to 25, 50, 75 and 100, with Down at 0 sent before the
            // first move. With FRAMES 1, Down, one Move to the end and Up all go out in the same
            // frame.
            pointer.Send(PointerAction::Move, from + (to - from) * (float(frame + 1) / frames));
            if (frame == frames - 1) pointer.Send(PointerAction::Up, to);
          }};
}

CommandOutcome RawPointer(ScriptPointer pointer, const ScriptCommand& command) {
  static const std::map<std::string, PointerAction> kActions = {
      {"down", PointerAction::Down}, {"move", PointerAction::Move}, {"up", PointerAction::Up}};
  // An empty argument list takes the same end iterator as an unknown word, so args[0] is read only
  // when it exists.
  auto action = command.args.empty() ? kActions.end() : kActions.find(command.args[0]);
  // With a wrong argument count x and y get a placeholder 0, which keeps args[1] and args[2]
  // unread; the size test below then rejects the command.
  std::optional<float> x = command.args.size() == 3 ? CommandArgs::Float(command.args[1]) : 0;
  std::optional<float> y = command.args.size() == 3 ? CommandArgs::Float(command.args[2]) : 0;
  if (action == kActions.end() || command.args.size() != 3 || !x || !y)
    return CommandOutcome::Fail(CommandArgs::Usage(command, "down|move|up X Y"));
  pointer.Send(action->second, {*x, *y});
  return {};
}

// Gives the words that complete the failure message "the button PATH ...", or null when the button
// can be pressed.
const char* PressRefusal(engine::EventSystem::PressCheck check) {
  switch (check) {
    case engine::EventSystem::PressCheck::Hidden:
      return "is hidden";
    case engine::EventSystem::PressCheck::Covered:
      return "is covered";
    case engine::EventSystem::PressCheck::NotInteractable:
      return "is not interactable";
    case engine::EventSystem::PressCheck::Pressable:
      break;
  }
  return nullptr;
}

// Resolves the target in stages: the k-th active component of the named type, the object its
// reference field names, then the button on that object. Each stage fails with its own message, so
// a script shows which link was broken.
CommandOutcome Press(AutomationContext& context, ScriptPointer pointer,
                     const ScriptCommand& command) {
  std::optional<CommandArgs::Target> parsed =
      command.args.size() == 1 ? CommandArgs::PressTarget(command.args[0]) : std::nullopt;
  if (!parsed) return CommandOutcome::Fail(CommandArgs::Usage(command, "Entity[k].field[i]"));
  const auto& [entity, k, field, i] = *parsed;
  engine::Scene& scene = context.runtime.GetScene();
  engine::Component* component = SceneQuery::FindActiveComponent(scene, entity, k);
  if (!component)
    return CommandOutcome::Fail("no active " + entity + "[" + std::to_string(k) + "]");
  std::string why;
  engine::GameObject* target = SceneQuery::FollowReference(scene, *component, field, i, why);
  if (!target) return CommandOutcome::Fail(why);
  auto* button = target->GetComponent<engine::Button>();
  if (!button) return CommandOutcome::Fail(target->Path() + " has no button");
  auto& events = context.runtime.Service<engine::EventSystem>();
  // The check runs when the command is issued, before any pointer event is sent, so a refused
  // press leaves no input behind.
  if (const char* refusal = PressRefusal(events.CheckPressable(*button)))
    return CommandOutcome::Fail("the button " + target->Path() + " " + refusal);
  glm::vec2 point = events.PressPoint(*button);
  return {.frames = 1, .perFrame = [pointer, point](int) {
            // Recorded as raw pointer events so a replay presses the same spot.
            glm::vec2 reference = pointer.ToReference(point);
            pointer.Send(PointerAction::Down, reference);
            pointer.Send(PointerAction::Up, reference);
          }};
}

}  // namespace

void AddPointerCommands(AutomationContext& context) {
  // Each command's lambda copies this pointer, which itself only points at the context. The
  // context must therefore outlive the commands registered with the driver, as press's reference
  // capture also requires.
  ScriptPointer pointer(context);
  AutomationDriver& driver = context.driver;
  driver.AddCommand("tap", [pointer](const ScriptCommand& c) { return Tap(pointer, c); });
  driver.AddCommand("drag", [pointer](const ScriptCommand& c) { return Drag(pointer, c); });
  driver.AddCommand("pointer",
                    [pointer](const ScriptCommand& c) { return RawPointer(pointer, c); });
  driver.AddCommand(
      "press", [&context, pointer](const ScriptCommand& c) { return Press(context, pointer, c); });
}
