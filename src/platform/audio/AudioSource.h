#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace engine {

class AudioClip;
class AudioDevice;

/// A player on a scene object: a clip with volume, mute and loop, played, played once over
/// itself with a volume scale, or stopped. Muting silences what plays without stopping it; a
/// source that is disabled or whose object is deactivated falls silent, as a player switched off
/// does. What is heard is kept by the run's AudioDevice.
class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Changing the clip stops the one that was playing, as a player swapping its record does.
  void SetClip(const std::shared_ptr<AudioClip>& clip);
  float Volume() const { return volume_; }
  /// Clamped to 0..1.
  void SetVolume(const float& volume);
  bool Mute() const { return mute_; }
  void SetMute(const bool& mute);
  bool Loop() const { return loop_; }
  /// Takes effect at the next Play.
  void SetLoop(const bool& loop) { loop_ = loop; }
  /// Whether the clip starts each time the source becomes enabled and active.
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(const bool& playOnAwake) { playOnAwake_ = playOnAwake; }

  /// Starts the clip from its beginning (nothing without a clip, or while the source is disabled
  /// or its object inactive).
  void Play();
  /// Plays `clip` once at volume × `volumeScale`, overlapping whatever this source plays
  /// (nothing while the source is disabled or its object inactive).
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  /// Ends the clip and every one-shot of this source.
  void Stop();
  /// Whether the clip is sounding (one-shots do not count).
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioDevice& Device() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = true;
  // Set on first use; the device outlives every source, since the runtime ends the scene first.
  mutable AudioDevice* device_ = nullptr;
};

/// Registers AudioSource with its fields and the loader of "Audio/<name>" clips.
void RegisterAudioComponents();

}  // namespace engine
