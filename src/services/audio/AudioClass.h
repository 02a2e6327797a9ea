#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/time/Routine.h"
#include "services/audio/SoundEffects_loop.h"

class Entity_AudioConfig;

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace SDK {

/// The game's audio service: a looping music channel and a one-shot effect channel, each of which
/// the player can mute. Sounds are the ids of the audio table; clips load on first use and stay
/// cached. Lives on its own scene object for the whole run.
class AudioClass : public engine::Behaviour {
 public:
  /// Clip cache by audio id.
  std::map<std::int32_t, std::shared_ptr<engine::AudioClip>> Musice_zu;
  /// The audio table, taken from the configuration holder at initialisation.
  std::shared_ptr<Entity_AudioConfig> AudioConfig;
  /// [0] the music channel, [1] the effect channel.
  std::vector<engine::Handle<engine::AudioSource>> audioSources;
  std::vector<SoundEffects_loop> soundEffects_Loops;

  /// The service, made on its own object "AudioClass" when there is none (or it was destroyed).
  static AudioClass& Instance();

  /// Sets both channels up from the audio table and the mute flags of the settings record; run
  /// once at start-up, after the configuration tables are loaded.
  void Initialization();
  /// Loads and caches the clip of audio id `i` if needed; returns the id's volume (0 with an
  /// error line when the table has no row for it).
  float Musice_zu_CZ(std::int32_t i);
  /// Plays effect `i` once over whatever the effect channel plays; heard at the channel volume
  /// times the id's volume. Returns the clip (none when it cannot be loaded).
  std::shared_ptr<engine::AudioClip> Play_SoundEffects(std::int32_t i);
  /// Switches the music to track `i` at its volume; a track that already plays plays on.
  void ChoosingSongs(std::int32_t i);
  /// 随机背景: switches to one of the background tracks, picked at random with equal weights.
  void SuiJi_BeiJing();
  /// Mutes (b true) or unmutes the music channel (b1 true) or the effect channel.
  void PlayStop(bool b1, bool b);
  /// Sets the volume of the music channel (b true) or the effect channel.
  void Modulation(bool b, float f);
  /// Whether the music channel (b true) or the effect channel is muted.
  bool State(bool b) const;
  /// Repeats effect `i` back to back until Stop_SoundEffects_loop(id).
  void Play_SoundEffects_loop(std::int32_t i, std::string id);
  /// Stops the effect loops named `id`; an id that is not running is ignored.
  void Stop_SoundEffects_loop(const std::string& id);
  /// The loop routine: plays effect `i`, waits the clip's length in game time, and again.
  engine::Routine GetTime_www(std::int32_t i);

 private:
  /// The music channel (true) or the effect channel; nullptr before Initialization.
  engine::AudioSource* Channel(bool music) const;
  std::shared_ptr<engine::AudioClip> CachedClip(std::int32_t i) const;

  static inline engine::Handle<AudioClass> _instance;
};

}  // namespace SDK
