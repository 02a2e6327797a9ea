#pragma once

struct AutomationContext;

/// `wait`, `app pause|resume|quit`, `dump`, `screenshot`, and the commands of subsystems this
/// build does not have yet (`joystick`, `ad`), which fail with the reason.
void AddCoreCommands(AutomationContext& context);
