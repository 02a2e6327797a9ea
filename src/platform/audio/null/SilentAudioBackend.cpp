/*
 * Plays nothing; each start just takes the next id, counting up from 0.
 */
#include "platform/audio/null/SilentAudioBackend.h"

namespace engine {

AudioBackend::VoiceId SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& /*clip*/,
                                                float /*gain*/, bool /*loop*/) {
  return next_++;
}

}  // namespace engine
