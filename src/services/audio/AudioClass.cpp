/*
 * Plays music and effects through two audio sources on one scene object. Playing by id takes two
 * steps: Musice_zu_CZ finds the table row, loads the clip into Musice_zu if needed and returns the
 * volume, then CachedClip hands the clip out, so the first must run before the second. Until
 * Initialization has filled audioSources, Channel gives nullptr and play, mute and volume requests
 * reach no source. Repeating effects are routines kept in soundEffects_Loops beside the caller's
 * id.
 */
#include "services/audio/AudioClass.h"

#include <array>

#include "data/ConfigController.h"
#include "data/SetUpData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "services/audio/WeightedPick.h"

namespace SDK {
namespace {

constexpr std::int32_t kStartMusic = 0;
constexpr std::int32_t kButtonClick = 1;
constexpr std::array<std::int32_t, 6> kBackgroundTracks = {3, 6, 7, 8, 9, 10};

}  // namespace

AudioClass& AudioClass::Instance() {
  // An empty handle and a destroyed object both lead to a new object, whose component has no
  // channels until Initialization runs on it.
  if (!_instance || _instance->GetGameObject().IsDestroyed()) {
    engine::GameObject& object = engine::Runtime::Get().GetScene().CreateObject("AudioClass");
    _instance = engine::HandleOf(object.AddComponent<AudioClass>());
  }
  return *_instance;
}

void AudioClass::Initialization() {
  // The engine keeps one scene for the whole run, so this object already outlives every screen.
  engine::GameObject& object = GetGameObject();
  // The two sources start out alike; Channel tells them apart only by their position in
  // audioSources.
  object.AddComponent<engine::AudioSource>();
  object.AddComponent<engine::AudioSource>();
  audioSources.clear();
  for (engine::AudioSource* source : object.GetComponents<engine::AudioSource>())
    audioSources.push_back(engine::HandleOf(*source));
  AudioConfig = ConfigController::Instance().AudioConfig;

  engine::AudioSource& music = *Channel(true);
  // Reading the volume also loads the clip, so this line has to stay above the CachedClip call for
  // the same id.
  music.SetVolume(Musice_zu_CZ(kStartMusic));
  music.SetPlayOnAwake(true);
  music.SetLoop(true);
  music.SetClip(CachedClip(kStartMusic));
  music.Play();

  engine::AudioSource& effects = *Channel(false);
  effects.SetVolume(Musice_zu_CZ(kButtonClick));
  effects.SetPlayOnAwake(false);
  effects.SetLoop(false);
  effects.Stop();
  effects.SetClip(CachedClip(kButtonClick));

  // The settings are applied as mute flags, so muted music still runs and is heard again once
  // unmuted.
  const SetUpData& settings = Data<SetUpData>::Instance();
  PlayStop(true, settings.YingYue);
  PlayStop(false, settings.YingXiao);
}

float AudioClass::Musice_zu_CZ(std::int32_t i) {
  // A table that was never set is treated like a missing row: volume 0 and no clip.
  const Entity_AudioConfig::Param* row = AudioConfig ? FindRow(AudioConfig->param, i) : nullptr;
  if (!row) {
    engine::Log::Error("audio id " + std::to_string(i) + " has no row in the audio table");
    return 0.0f;
  }
  // A failed load is not stored, so the next request for the id tries again; the row's volume is
  // returned either way.
  if (!Musice_zu.contains(i)) {
    std::string path = "Audio/" + row->Name;
    if (auto clip = engine::Runtime::Get().GetResources().Load<engine::AudioClip>(path))
      Musice_zu[i] = clip;
    else
      engine::Log::Error("audio clip \"" + path + "\" not found");
  }
  return float(row->Size);
}

std::shared_ptr<engine::AudioClip> AudioClass::CachedClip(std::int32_t i) const {
  auto it = Musice_zu.find(i);
  return it == Musice_zu.end() ? nullptr : it->second;
}

engine::AudioSource* AudioClass::Channel(bool music) const {
  std::size_t index = music ? 0 : 1;
  return index < audioSources.size() ? audioSources[index].Get() : nullptr;
}

std::shared_ptr<engine::AudioClip> AudioClass::Play_SoundEffects(std::int32_t i) {
  float volume = Musice_zu_CZ(i);
  std::shared_ptr<engine::AudioClip> clip = CachedClip(i);
  if (engine::AudioSource* effects = Channel(false); effects && clip)
    effects->PlayOneShot(clip, volume);
  return clip;
}

void AudioClass::ChoosingSongs(std::int32_t i) {
  float volume = Musice_zu_CZ(i);
  std::shared_ptr<engine::AudioClip> clip = CachedClip(i);
  engine::AudioSource* music = Channel(true);
  // A track that cannot load leaves the current music playing rather than silence.
  if (!music || !clip || music->Clip() == clip) return;
  music->SetClip(clip);
  music->Play();
  music->SetVolume(volume);
}

void AudioClass::SuiJi_BeiJing() {
  std::vector<std::int32_t> weights(kBackgroundTracks.size(), 1);
  // The weights are equal: a draw of 2 passes the running sums 1 and 2 and stops at 3, which is
  // index 2 and track 7. If that track is already set, ChoosingSongs changes nothing.
  ChoosingSongs(kBackgroundTracks[std::size_t(Tool::Random(weights))]);
}

void AudioClass::PlayStop(bool b1, bool b) {
  if (engine::AudioSource* channel = Channel(b1)) channel->SetMute(b);
}

void AudioClass::Modulation(bool b, float f) {
  if (engine::AudioSource* channel = Channel(b)) channel->SetVolume(f);
}

bool AudioClass::State(bool b) const {
  engine::AudioSource* channel = Channel(b);
  return channel && channel->Mute();
}

void AudioClass::Play_SoundEffects_loop(std::int32_t i, std::string id) {
  engine::Routine routine = GetTime_www(i);
  StartRoutine(routine);
  soundEffects_Loops.push_back(SoundEffects_loop{routine, std::move(id)});
}

void AudioClass::Stop_SoundEffects_loop(const std::string& id) {
  // Every loop under the id stops, so a second loop started under the same id is not left
  // running with nothing able to stop it.
  std::erase_if(soundEffects_Loops, [&](const SoundEffects_loop& loop) {
    // The predicate runs once for each entry, so a matching routine is stopped once and its entry
    // goes with it.
    if (loop.id != id) return false;
    StopRoutine(loop.routine);
    return true;
  });
}

engine::Routine AudioClass::GetTime_www(std::int32_t i) {
  // Called for its loading; without it CachedClip would find nothing for an id not played before.
  Musice_zu_CZ(i);
  std::shared_ptr<engine::AudioClip> clip = CachedClip(i);
  if (!clip) co_return;
  while (true) {
    // The channel is looked up again on each round, because the source may be gone after a wait,
    // while the routine's own clip pointer keeps the clip alive.
    if (engine::AudioSource* effects = Channel(false)) effects->PlayOneShot(clip, 1.0f);
    co_await engine::WaitSeconds{float(clip->LengthSeconds())};
  }
}

}  // namespace SDK
