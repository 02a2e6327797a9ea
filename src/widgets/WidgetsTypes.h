#pragma once

/// Registers the paged scroll list and the colour picker with their fields.
void RegisterWidgetsTypes();
