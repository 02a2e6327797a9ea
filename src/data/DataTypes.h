#pragma once

/// Registers the component types of the data layer (the Language behaviour).
void RegisterDataTypes();
