#pragma once

#include <vector>

#include "platform/scene/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

/// The music and sound-effect switches of the settings and pause pages. Their Entities list four
/// marks: music sounding, music muted, effects sounding, effects muted.
namespace SoundSwitches {

using Marks = std::vector<engine::Handle<engine::GameObject>>;

/// Flips the music channel (`music`) or the effects channel, keeps the setting as the channel
/// then reports it, so the setting never drifts from what is heard, and shows it on `marks`.
void Toggle(bool music, const Marks& marks);
/// Shows both stored settings on `marks`.
void Show(const Marks& marks);

}  // namespace SoundSwitches
