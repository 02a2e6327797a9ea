/*
 * Registers the engine's audio components first, then ButtonAudio with its sound id as field "i".
 */
#include "services/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/audio/ButtonAudio.h"

void RegisterAudioTypes() {
  engine::RegisterAudioComponents();
  engine::ComponentRegistry::Register<ButtonAudio>("ButtonAudio").Field("i", &ButtonAudio::i);
}
