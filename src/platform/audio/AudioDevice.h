#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class AudioSource;
class Clock;
class Runtime;

/// One voice that is sounding now, as the device would let it be heard.
struct HeardVoice {
  const AudioSource* source;
  std::shared_ptr<const AudioClip> clip;
  /// Source volume times the one-shot's volume scale; 0 while the source is muted.
  float gain;
  /// Started by PlayOneShot rather than Play.
  bool oneShot;
  /// The run's unscaled time (Clock::RealTime) at which the voice began.
  double startedAt;
};

/// The run's audio output: `Runtime::Get().Service<AudioDevice>()`. It keeps what every
/// AudioSource plays and when each sound ends (by the run's unscaled clock), and drives a backend:
/// the silent one in headless runs or when no device opens, SDL_mixer otherwise. Because the
/// state lives here and not in the backend, tests assert on exactly what would be heard.
class AudioDevice {
 public:
  explicit AudioDevice(Runtime& runtime);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  std::string_view BackendName() const { return backend_->Name(); }
  /// Every voice still sounding, oldest first; muted voices are listed at gain 0.
  std::vector<HeardVoice> Voices() const;

  /// (Re)starts the source's clip from its beginning; the source's earlier one-shots play on.
  void Play(const AudioSource& source);
  /// Starts `clip` once over whatever the source is playing.
  void PlayOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                   float volumeScale);
  /// Ends the source's clip and its one-shots.
  void Stop(const AudioSource& source);
  /// Whether the source's clip (not counting one-shots) is sounding.
  bool IsPlaying(const AudioSource& source) const;
  /// Applies a change of the source's volume or mute to its sounding voices.
  void Relevel(const AudioSource& source);

 private:
  struct Voice {
    const AudioSource* source;
    std::shared_ptr<const AudioClip> clip;
    float volumeScale;
    bool loop;
    bool oneShot;
    double startedAt;
    AudioBackend::VoiceId id;
  };

  bool Sounding(const Voice& voice) const;
  static float GainOf(const Voice& voice);
  void Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
             bool loop, bool oneShot);
  /// Halts and forgets the voices of `source` that `match` selects.
  template <class Match>
  void HaltWhere(const AudioSource& source, Match match);

  const Clock& clock_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
};

}  // namespace engine
