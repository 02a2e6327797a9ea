#pragma once

#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

/// What actually makes sound. The device keeps every piece of state (what plays, how loud, when it
/// ends) itself, so a backend only starts, re-levels and halts voices; the silent backend does
/// nothing at all and the device still answers exactly as if it had played.
class AudioBackend {
 public:
  /// Names a started voice; kNoVoice when it could not start.
  using VoiceId = int;
  static constexpr VoiceId kNoVoice = -1;

  virtual ~AudioBackend() = default;
  virtual std::string_view Name() const = 0;
  /// Starts `clip` at `gain` (0..1), forever when `loop` is set.
  virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  /// Halts a voice; one that has already ended is left alone.
  virtual void Halt(VoiceId voice) = 0;
};

}  // namespace engine
