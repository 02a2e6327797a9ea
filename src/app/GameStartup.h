#pragma once

/// Registers what GameController starts: the seven calls of the start-up sequence in their fixed
/// order, the main menu as the first page, and the saving of every live record.
void RegisterGameStartup();
