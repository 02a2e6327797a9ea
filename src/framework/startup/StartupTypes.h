#pragma once

/// Registers GameController, the behaviour of the start scene.
void RegisterStartupTypes();
