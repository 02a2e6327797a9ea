#pragma once

struct AutomationContext;

/// `expect-page NAME` and the `pages` section of the dump (each page's View, active flag, layer).
void AddPageCommands(AutomationContext& context);

class StateDump;
/// The `pages` entry of the dump.
void AddPagesSection(StateDump& dump);
