/*
 * Supplies the script commands that feed keys, acceleration and the on-screen joystick. Keys and
 * acceleration go straight to the input service and take effect before the next frame. The
 * joystick is instead dragged by a scripted pointer, with its events sent from the per-frame
 * callback, so each joystick command spans one frame. One drag object is shared by all joystick
 * commands, which is how a later move or release knows that the knob is held.
 */
#include "app/automation/InputCommands.h"

#include <cstdio>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>

#include "app/automation/AutomationContext.h"
#include "app/automation/AutomationDriver.h"
#include "app/automation/CommandArgs.h"
#include "app/automation/Recorder.h"
#include "app/automation/SceneQuery.h"
#include "app/automation/ScriptPointer.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using PointerAction = ScriptPointer::Action;

CommandOutcome Key(AutomationContext& context, const ScriptCommand& command) {
  const bool valid =
      command.args.size() == 2 && (command.args[1] == "down" || command.args[1] == "up");
  if (!valid) return CommandOutcome::Fail(CommandArgs::Usage(command, "NAME down|up"));
  // Recorded once the words are known to be valid, so the replay holds no malformed key line.
  if (context.recorder) context.recorder->Add("key " + command.args[0] + " " + command.args[1]);
  context.runtime.Service<engine::Input>().SetKey(command.args[0], command.args[1] == "down");
  return {};
}

CommandOutcome Accel(AutomationContext& context, const ScriptCommand& command) {
  auto g = CommandArgs::Floats(command, 3);
  if (!g) return CommandOutcome::Fail(CommandArgs::Usage(command, "X Y Z"));
  if (context.recorder) {
    char line[128];
    // Nine significant digits are enough for a float to read back as the same value: 0.1f is
    // written as 0.100000001.
    std::snprintf(line, sizeof line, "accel %.9g %.9g %.9g", (*g)[0], (*g)[1], (*g)[2]);
    context.recorder->Add(line);
  }
  context.runtime.Service<engine::Input>().SetAcceleration({(*g)[0], (*g)[1], (*g)[2]});
  return {};
}

/// Holds the knob of the on-screen joystick between `joystick` commands, as a finger would.
class JoystickDrag {
 public:
  explicit JoystickDrag(AutomationContext& context) : context_(&context), pointer_(context) {}

  // The single word "release" is tested first; anything else must be exactly two finite numbers.
  CommandOutcome Run(const ScriptCommand& command) {
    if (command.args.size() == 1 && command.args[0] == "release") return Release();
    auto at = CommandArgs::Floats(command, 2);
    if (!at) return CommandOutcome::Fail(CommandArgs::Usage(command, "X Y | release"));
    return MoveTo({(*at)[0], (*at)[1]});
  }

 private:
  CommandOutcome MoveTo(glm::vec2 fraction) {
    engine::Component* joystick =
        SceneQuery::FindActiveComponent(context_->runtime.GetScene(), "UIJoystick", 0);
    // The joystick's transform must be a RectTransform, as the conversion to reference coordinates
    // below depends on it.
    auto* rect =
        joystick ? dynamic_cast<engine::RectTransform*>(&joystick->GetTransform()) : nullptr;
    if (!rect) return CommandOutcome::Fail("joystick: there is no active on-screen joystick");
    // The knob rests at the joystick's centre; (X, Y) is a point of its travel in radii.
    const glm::vec2 centre = rect->ReferencePosition();
    // With a radius of 100, "joystick 0.5 0" becomes the local point (50, 0), which the matrix
    // carries into reference coordinates. The last component of 1 makes the matrix's translation
    // apply.
    const glm::vec4 target =
        rect->LocalToReference() * glm::vec4(fraction * Radius(*joystick), 0, 1);
    const glm::vec2 to(target);
    // Down is sent just for the first move of a drag. While the knob is held, further commands
    // send Move alone, as a finger that stays on the glass would.
    const bool grab = !held_;
    held_ = to;
    // The callback runs after this method has returned, so it copies the points it needs. It also
    // holds a plain pointer to this object, which the registered handler keeps alive.
    return {.frames = 1, .perFrame = [this, grab, centre, to](int) {
              if (grab) pointer_.Send(PointerAction::Down, centre);
              pointer_.Send(PointerAction::Move, to);
            }};
  }

  CommandOutcome Release() {
    if (!held_) return CommandOutcome::Fail("joystick: the knob is not held");
    const glm::vec2 at = *held_;
    // Cleared at once, so a second release fails and the next move starts a new grab; the position
    // is copied out first for the Up event.
    held_.reset();
    return {.frames = 1, .perFrame = [this, at](int) { pointer_.Send(PointerAction::Up, at); }};
  }

  /// The joystick's `radius` field, read by name so the driver needs no gameplay code.
  static float Radius(const engine::Component& joystick) {
    // An unknown type, a missing field or a value that is not a number all end in a radius of 0,
    // which puts the target at the joystick's local origin.
    const engine::ComponentTypeInfo* type = engine::ComponentRegistry::Find(joystick.TypeName());
    const engine::FieldBinding* field = type ? type->FindField("radius") : nullptr;
    const nlohmann::json value = field ? field->write(joystick) : nlohmann::json();
    return value.is_number() ? value.get<float>() : 0.0f;
  }

  AutomationContext* context_;
  ScriptPointer pointer_;
  /// Where the knob is held, in reference coordinates; none when it is let go.
  std::optional<glm::vec2> held_;
};

}  // namespace

void AddInputCommands(AutomationContext& context) {
  AutomationDriver& driver = context.driver;
  driver.AddCommand("key", [&context](const ScriptCommand& c) { return Key(context, c); });
  driver.AddCommand("accel", [&context](const ScriptCommand& c) { return Accel(context, c); });
  // Shared ownership lets the handler, a copyable std::function, be copied while every copy works
  // on the same held knob.
  auto joystick = std::make_shared<JoystickDrag>(context);
  driver.AddCommand("joystick", [joystick](const ScriptCommand& c) { return joystick->Run(c); });
}
