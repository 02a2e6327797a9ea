#pragma once

/// Registers the in-game pages: the HUD, pause, completion and failure pages' Entities with their
/// fields, their Views and the HUD's Listen.
void RegisterGameplayPagesTypes();
