#pragma once

struct AutomationContext;

/// `key NAME down|up`, `accel X Y Z` (the input service) and `joystick X Y` / `joystick release`
/// (a drag of the on-screen joystick's knob through the UI's event system).
void AddInputCommands(AutomationContext& context);
