#pragma once

#include "platform/audio/AudioBackend.h"

namespace engine {

/// The backend of headless runs and of machines without any usable audio device: nothing is
/// heard, while the device's state stays exactly what it would be.
class SilentAudioBackend final : public AudioBackend {
 public:
  std::string_view Name() const override { return "silent"; }
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
  void SetGain(VoiceId /*voice*/, float /*gain*/) override {}
  void Halt(VoiceId /*voice*/) override {}

 private:
  VoiceId next_ = 0;
};

}  // namespace engine
