#pragma once

/// Registers the game clock and the start page: GameTimeEntity, kaiShiYouXiEntity and their
/// Views.
void RegisterGameplayClockTypes();
