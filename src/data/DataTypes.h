#pragma once

/// Registers the component types of the data layer (the Language behaviour).
void RegisterDataTypes();

/// Drops every live record, the table and text singletons and the device language, so the next
/// use starts afresh; for test fixtures only.
void ResetDataStateForTests();
