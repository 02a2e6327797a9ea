/*
 * Plays clips through SDL_mixer, decoding a clip at its first start and reusing the chunk while
 * that clip lives. Start takes a free channel and files it with its chunk under a new voice id;
 * SetGain and Halt find the channel again through LiveChannel, so an id whose sound has ended
 * changes no channel. An instance exists only after Open has got a device, and its destructor
 * closes that device.
 */
#include "platform/audio/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Two channels of the game plus overlapping one-shots; more than a phone game ever layers.
constexpr int kChannels = 32;

// Shuts the audio subsystem again when the mixer cannot open, so a second try initialises it
// afresh.
bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Adding 0.5 before the cut rounds to the nearest step: with a maximum of 128, a gain of 0.3 gives
// 38.4, then 38.9, then 38.
int MixerVolume(float gain) {
  return int(std::clamp(gain, 0.0f, 1.0f) * float(MIX_MAX_VOLUME) + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  Mix_Init(MIX_INIT_OGG);
  if (!OpenDevice()) {
    Log::Error(std::string("no audio device (") + SDL_GetError() + "), trying the dummy driver");
    // SDL reads this hint when its audio starts, so it has to be set before the second try.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!OpenDevice()) {
      Log::Error(std::string("the dummy audio driver failed too: ") + SDL_GetError());
      Mix_Quit();
      return nullptr;
    }
  }
  Mix_AllocateChannels(kChannels);
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::unique_ptr<MixerAudioBackend>(
      new MixerAudioBackend(std::string("sdl_mixer/") + (driver ? driver : "unknown")));
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [clip, decoded] : decoded_) Mix_FreeChunk(decoded.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The map is keyed by address, so the weak pointer in the entry tells whether the chunk still
// belongs to a living clip. A failed decode is not stored; the next start tries the file again.
Mix_Chunk* MixerAudioBackend::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
  auto it = decoded_.find(clip.get());
  if (it != decoded_.end() && !it->second.clip.expired()) return it->second.chunk;
  if (it != decoded_.end()) {
    // The clip this chunk was decoded from is gone and another one took its address.
    Mix_FreeChunk(it->second.chunk);
    decoded_.erase(it);
  }
  Mix_Chunk* chunk = Mix_LoadWAV(clip->File().string().c_str());
  if (!chunk) {
    Log::Error("cannot decode " + clip->File().filename().string() + ": " + Mix_GetError());
    return nullptr;
  }
  decoded_[clip.get()] = Decoded{clip, chunk};
  return chunk;
}

// A channel number outlives the sound it was given to, so the channel must be playing and still
// hold this voice's chunk.
int MixerAudioBackend::LiveChannel(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  int channel = it->second.channel;
  return Mix_Playing(channel) && Mix_GetChunk(channel) == it->second.chunk ? channel : -1;
}

AudioBackend::VoiceId MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                               float gain, bool loop) {
  // Finished voices are forgotten before their channels are reused: an old id left here would pass
  // LiveChannel's test if the same chunk started again on its channel.
  std::erase_if(voices_, [this](const auto& entry) { return LiveChannel(entry.first) < 0; });
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return kNoVoice;
  // Level the free channel before it starts, so no sample goes out at its previous volume.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return kNoVoice;  // Every channel is busy: the sound is dropped.
  Mix_Volume(channel, MixerVolume(gain));
  // The mixer takes the number of repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoVoice;
  VoiceId voice = next_++;
  voices_[voice] = Voice{channel, chunk};
  return voice;
}

void MixerAudioBackend::SetGain(VoiceId voice, float gain) {
  if (int channel = LiveChannel(voice); channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void MixerAudioBackend::Halt(VoiceId voice) {
  if (int channel = LiveChannel(voice); channel >= 0) Mix_HaltChannel(channel);
  voices_.erase(voice);
}

}  // namespace engine
