/*
 * Gives scene objects a sound source that holds clip, volume, mute and loop, and leaves the
 * playing to the run's AudioDevice. The device is looked up on the first Play or PlayOneShot;
 * until then the other calls have nothing to stop or re-level and skip it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

// The device's voices hold a plain pointer to this source, so they must be gone before it is.
AudioSource::~AudioSource() {
  if (device_) device_->Stop(*this);
}

AudioDevice& AudioSource::Device() const {
  if (!device_) device_ = &Runtime::Get().Service<AudioDevice>();
  return *device_;
}

void AudioSource::SetClip(const std::shared_ptr<AudioClip>& clip) {
  // Setting the same clip again does not interrupt it; a different one ends the one-shots too.
  if (clip == clip_) return;
  if (device_) device_->Stop(*this);
  clip_ = clip;
}

void AudioSource::SetVolume(const float& volume) {
  // The value is stored before Relevel, which reads it back from the source.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_) device_->Relevel(*this);
}

void AudioSource::SetMute(const bool& mute) {
  mute_ = mute;
  if (device_) device_->Relevel(*this);
}

void AudioSource::Play() {
  if (IsActiveAndEnabled()) Device().Play(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (IsActiveAndEnabled()) Device().PlayOneShot(*this, clip, volumeScale);
}

void AudioSource::Stop() {
  if (device_) device_->Stop(*this);
}

bool AudioSource::IsPlaying() const {
  return device_ && device_->IsPlaying(*this);
}

// Runs on each enabling, so a source switched off and on starts its clip again from the beginning.
void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void RegisterAudioComponents() {
  AudioClip::RegisterLoader();
  ComponentRegistry::Register<AudioSource>("AudioSource")
      .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
      .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
      .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake);
}

}  // namespace engine
