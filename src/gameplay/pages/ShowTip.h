#pragma once

#include <cstdint>

/// Tells the player, in the device language, why an action cannot be done: the localised text
/// `textId`. Until the tips page exists the message goes out as a toast.
void ShowTip(std::int32_t textId);
