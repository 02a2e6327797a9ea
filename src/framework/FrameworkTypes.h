#pragma once

/// Registers the framework's components (the event bus, the scheduler, the routine runner).
void RegisterFrameworkTypes();

/// Forgets the framework's process-wide state (composition registry and class names, bus,
/// scheduler and routine runner instances) so each test starts clean. The View and Listen
/// registrations stay, like component registrations; for test fixtures only.
void ResetFrameworkStateForTests();
