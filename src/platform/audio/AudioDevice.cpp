/*
 * Keeps the list of started voices and passes starts, halts and gain changes on to a backend.
 * Whether a voice still sounds is worked out from the clock and the clip's length, without asking
 * the backend. Voices point at their sources without owning them, so a source must call Stop
 * before it is destroyed.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/null/SilentAudioBackend.h"
#include "platform/audio/sdl/MixerAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace engine {
namespace {

// Headless runs do not try the mixer at all; elsewhere a mixer that fails to open is logged and
// replaced by the silent backend.
std::unique_ptr<AudioBackend> OpenBackend(const RuntimeOptions& options) {
  if (!options.headless) {
    if (auto mixer = MixerAudioBackend::Open()) return mixer;
    Log::Error("audio: playing silently");
  }
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace

AudioDevice::AudioDevice(Runtime& runtime)
    : clock_(runtime.GetClock()), backend_(OpenBackend(runtime.Options())) {
  Log::Info("audio backend: " + std::string(backend_->Name()));
}

// A looping voice ends only by being halted. Otherwise a 3 s clip begun at 10.0 sounds until just
// before 13.0.
bool AudioDevice::Sounding(const Voice& voice) const {
  return voice.loop || clock_.RealTime() < voice.startedAt + voice.clip->LengthSeconds();
}

// Volume 0.5 with scale 0.5 gives 0.25. Muting leaves both factors alone, so unmuting brings the
// same gain back.
float AudioDevice::GainOf(const Voice& voice) {
  return voice.source->Mute() ? 0.0f : voice.source->Volume() * voice.volumeScale;
}

std::vector<HeardVoice> AudioDevice::Voices() const {
  std::vector<HeardVoice> heard;
  // Finished voices stay listed until the next Start, so they are filtered out here.
  for (const Voice& voice : voices_)
    if (Sounding(voice))
      heard.push_back({voice.source, voice.clip, GainOf(voice), voice.oneShot, voice.startedAt});
  return heard;
}

template <class Match>
void AudioDevice::HaltWhere(const AudioSource& source, Match match) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (voice.source != &source || !match(voice)) return false;
    // The id is lost once the entry is erased, so the backend is told first.
    backend_->Halt(voice.id);
    return true;
  });
}

void AudioDevice::Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                        float volumeScale, bool loop, bool oneShot) {
  // Finished voices are dropped here, so the list never outgrows what is sounding.
  std::erase_if(voices_, [this](const Voice& voice) { return !Sounding(voice); });
  Voice voice{&source, std::move(clip), volumeScale, loop, oneShot, clock_.RealTime(), 0};
  // The gain is computed from the voice, so the entry is built with a placeholder id and receives
  // the real one here.
  voice.id = backend_->Start(voice.clip, GainOf(voice), loop);
  // A voice that could not start is not recorded, so IsPlaying does not report it.
  if (voice.id != AudioBackend::kNoVoice) voices_.push_back(std::move(voice));
}

void AudioDevice::Play(const AudioSource& source) {
  // The old clip is halted even when the source now has none, so Play without a clip acts as a
  // stop for it.
  HaltWhere(source, [](const Voice& voice) { return !voice.oneShot; });
  if (source.Clip()) Start(source, source.Clip(), 1.0f, source.Loop(), false);
}

void AudioDevice::PlayOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                              float volumeScale) {
  if (clip) Start(source, std::move(clip), volumeScale, false, true);
}

void AudioDevice::Stop(const AudioSource& source) {
  HaltWhere(source, [](const Voice&) { return true; });
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
    return voice.source == &source && !voice.oneShot && Sounding(voice);
  });
}

void AudioDevice::Relevel(const AudioSource& source) {
  for (const Voice& voice : voices_)
    if (voice.source == &source) backend_->SetGain(voice.id, GainOf(voice));
}

}  // namespace engine
