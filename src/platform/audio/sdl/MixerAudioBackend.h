#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// Plays through SDL_mixer: every voice is a mixer channel whose volume is the voice's gain.
class MixerAudioBackend final : public AudioBackend {
 public:
  /// Opens the sound card, else SDL's "dummy" driver (machines without one still run the mixer);
  /// nullptr, after an error line, when neither opens.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  std::string_view Name() const override { return name_; }
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
  void SetGain(VoiceId voice, float gain) override;
  void Halt(VoiceId voice) override;

 private:
  struct Decoded {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel;
    Mix_Chunk* chunk;
  };

  explicit MixerAudioBackend(std::string name) : name_(std::move(name)) {}
  Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
  /// The channel of a voice that still sounds, or -1 once the mixer has finished it.
  int LiveChannel(VoiceId voice) const;

  std::string name_;
  std::map<const AudioClip*, Decoded> decoded_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
};

}  // namespace engine
