#pragma once

struct AutomationContext;

/// `press`, `tap`, `drag` and the replay's raw `pointer down|move|up X Y`, all through the UI's
/// event system, in reference-screen coordinates.
void AddPointerCommands(AutomationContext& context);
