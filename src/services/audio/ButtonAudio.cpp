/*
 * Hands a click's audio id to the shared AudioClass, which Instance creates if needed.
 */
#include "services/audio/ButtonAudio.h"

#include "services/audio/AudioClass.h"

namespace {
constexpr std::int32_t kSilent = -1;
}

void ButtonAudio::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  if (i != kSilent) SDK::AudioClass::Instance().Play_SoundEffects(i);
}
