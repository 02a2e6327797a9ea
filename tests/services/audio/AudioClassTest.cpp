/*
 * Checks the audio service: music on one source, effects on another, both fed by a table that maps
 * ids to clips and volumes. The fixture writes silent sound files and the table, Started brings
 * the service up, and the tests then read the voices from the audio device, so they judge what
 * would be heard as well as the service's own state. A voice's start time tells a track that kept
 * running from one that was started again. The last test goes from a pointer click on a button to
 * the effect it plays.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "data/ConfigController.h"
#include "data/SetUpData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "services/audio/AudioClass.h"
#include "services/audio/AudioTypes.h"
#include "services/audio/ButtonAudio.h"
#include "services/random/RandomGenerator.h"
#include "tests/platform/audio/AudioTestFiles.h"
#include "tests/support/TestRuntime.h"

namespace {

using SDK::AudioClass;

constexpr int kRate = 8000;

/// A fresh audio service over a table whose id n names clip "Sound<n>", (n + 1) tenths of a
/// second long, at volume 0.05 × (n + 1): every clip and every volume can be told apart.
class AudioClassTest : public testsupport::RuntimeTest {
 protected:
  AudioClassTest() {
    RegisterAudioTypes();
    ConfigController::ResetForTests();
    Data<SetUpData>::ResetForTests();
    auto table = std::make_shared<Entity_AudioConfig>();
    for (std::int32_t id = 0; id <= 10; ++id) {
      std::string name = "Sound" + std::to_string(id);
      // 800 samples at this rate are a tenth of a second, so id 5 gets 4800 samples, or 0.6 s.
      WriteResource("Audio/" + name + ".wav", audiotest::SilentWav(kRate, kRate / 10 * (id + 1)));
      Entity_AudioConfig::Param row;
      row.ID = id;
      row.Info = "test sound";
      row.Name = name;
      row.Size = Volume(id);
      table->param.push_back(row);
    }
    // The table has to be in place before Initialization, which takes the opening music and the
    // effects source's clip and volume from it.
    ConfigController::Instance().AudioConfig = table;
  }

  // Id 0 gives 0.05, id 1 gives 0.10 and id 10 gives 0.55, so even the loudest row stays below
  // full volume.
  static double Volume(std::int32_t id) { return 0.05 * (id + 1); }
  // The tests compare clips by pointer, which works because loading the same path again gives the
  // same clip.
  std::shared_ptr<engine::AudioClip> Clip(std::int32_t id) {
    return Runtime().GetResources().Load<engine::AudioClip>("Audio/Sound" + std::to_string(id));
  }
  AudioClass& Started() {
    AudioClass& audio = AudioClass::Instance();
    audio.Initialization();
    return audio;
  }
  // The service keeps its music source at index 0 and its effects source at index 1. Both exist
  // only after Initialization; before that, at() throws.
  engine::AudioSource& Music(AudioClass& audio) { return *audio.audioSources.at(0); }
  engine::AudioSource& Effects(AudioClass& audio) { return *audio.audioSources.at(1); }
  /// The one-shots sounding now, oldest first.
  std::vector<engine::HeardVoice> HeardEffects() {
    std::vector<engine::HeardVoice> effects;
    for (const auto& voice : Runtime().Service<engine::AudioDevice>().Voices())
      if (voice.oneShot) effects.push_back(voice);
    return effects;
  }
  /// The music voice sounding now; fails the test when there is not exactly one.
  engine::HeardVoice MusicVoice() {
    std::vector<engine::HeardVoice> music;
    for (const auto& voice : Runtime().Service<engine::AudioDevice>().Voices())
      if (!voice.oneShot) music.push_back(voice);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and an empty voice is returned in place of reading past the end.
    EXPECT_EQ(music.size(), 1u);
    return music.empty() ? engine::HeardVoice{} : music[0];
  }
};

TEST_F(AudioClassTest, InstanceLivesOnItsOwnObject) {
  AudioClass& audio = AudioClass::Instance();
  EXPECT_EQ(&AudioClass::Instance(), &audio);
  EXPECT_EQ(audio.GetGameObject().Name(), "AudioClass");
  EXPECT_TRUE(audio.Musice_zu.empty());
  EXPECT_TRUE(audio.soundEffects_Loops.empty());
}

TEST_F(AudioClassTest, InitializationStartsTheMusicAndReadiesTheEffects) {
  AudioClass& audio = Started();
  ASSERT_EQ(audio.audioSources.size(), 2u);
  engine::AudioSource& music = Music(audio);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(music.Loop());
  EXPECT_EQ(music.Clip(), Clip(0));
  EXPECT_FLOAT_EQ(music.Volume(), float(Volume(0)));
  engine::AudioSource& effects = Effects(audio);
  EXPECT_FALSE(effects.IsPlaying());
  EXPECT_FALSE(effects.Loop());
  EXPECT_FALSE(effects.PlayOnAwake());
  EXPECT_EQ(effects.Clip(), Clip(1));
  EXPECT_FLOAT_EQ(effects.Volume(), float(Volume(1)));
  // The clips of ids 0 and 1, cached while the two sources were set up.
  EXPECT_EQ(audio.Musice_zu.size(), 2u);
}

TEST_F(AudioClassTest, InitializationAppliesTheSavedMuteFlags) {
  struct Case {
    bool musicMuted;
    bool effectsMuted;
  };
  for (const Case& c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.musicMuted) + std::to_string(c.effectsMuted));
    // The flags have to be set before Started, because Initialization is what reads them.
    Data<SetUpData>::Instance().YingYue = c.musicMuted;
    Data<SetUpData>::Instance().YingXiao = c.effectsMuted;
    AudioClass& audio = Started();
    EXPECT_EQ(audio.State(true), c.musicMuted);
    EXPECT_EQ(audio.State(false), c.effectsMuted);
    // Muted music still runs, so unmuting it later picks the track up where it is.
    EXPECT_TRUE(Music(audio).IsPlaying());
    // Destroying the service and letting a frame pass makes the next round start a new one, which
    // reads the flags again.
    Scene().Destroy(audio.GetGameObject());
    Frames(1);
  }
}

TEST_F(AudioClassTest, AnEffectIsHeardAtChannelVolumeTimesItsOwn) {
  AudioClass& audio = Started();
  EXPECT_EQ(audio.Play_SoundEffects(4), Clip(4));
  EXPECT_EQ(audio.Play_SoundEffects(5), Clip(5));
  auto effects = HeardEffects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].clip, Clip(4));
  // Channel times own volume: 0.10 × 0.25 = 0.025 for id 4, and 0.10 × 0.30 = 0.03 for id 5.
  EXPECT_FLOAT_EQ(effects[0].gain, float(Volume(1) * Volume(4)));
  EXPECT_FLOAT_EQ(effects[1].gain, float(Volume(1) * Volume(5)));
}

TEST_F(AudioClassTest, MutedEffectsAreSilentButLoadedAndCached) {
  AudioClass& audio = Started();
  audio.PlayStop(false, true);
  EXPECT_EQ(audio.Play_SoundEffects(4), Clip(4));
  EXPECT_EQ(audio.Musice_zu.at(4), Clip(4));
  auto effects = HeardEffects();
  // Muting brings the gain to zero but does not drop the voice, so one is still listed.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].gain, 0.0f);
}

TEST_F(AudioClassTest, MutingAChannelKeepsItPlaying) {
  AudioClass& audio = Started();
  double started = MusicVoice().startedAt;
  audio.PlayStop(true, true);
  EXPECT_TRUE(audio.State(true));
  EXPECT_FALSE(audio.State(false));
  Frames(30);
  EXPECT_EQ(MusicVoice().gain, 0.0f);
  audio.PlayStop(true, false);
  EXPECT_FLOAT_EQ(MusicVoice().gain, float(Volume(0)));
  // An unchanged start time shows that the track ran on while muted and was not started again.
  EXPECT_EQ(MusicVoice().startedAt, started);
}

TEST_F(AudioClassTest, ChoosingTheTrackThatPlaysLeavesItRunning) {
  AudioClass& audio = Started();
  audio.ChoosingSongs(3);
  double started = MusicVoice().startedAt;
  Frames(10);
  // Sets a volume that differs from the table's 0.20 for id 3. If choosing the same track again
  // reapplied the row, the gain would fall back to that.
  audio.Modulation(true, 0.9f);
  audio.ChoosingSongs(3);
  EXPECT_EQ(MusicVoice().startedAt, started);
  EXPECT_FLOAT_EQ(MusicVoice().gain, 0.9f);
  audio.ChoosingSongs(2);
  EXPECT_EQ(MusicVoice().clip, Clip(2));
  EXPECT_GT(MusicVoice().startedAt, started);
  // A change of track does take the row's volume, 0.15 here, and so drops the 0.9 set by hand.
  EXPECT_FLOAT_EQ(MusicVoice().gain, float(Volume(2)));
}

TEST_F(AudioClassTest, RandomBackgroundsAreTheSixTracksAndARepeatDoesNotRestart) {
  // A fixed seed gives the same draws on every run, so the repeats this test depends on do not
  // come and go.
  Runtime().Service<RandomGenerator>().Seed(3);
  AudioClass& audio = Started();
  std::set<std::shared_ptr<const engine::AudioClip>> tracks;
  for (std::int32_t id : {3, 6, 7, 8, 9, 10}) tracks.insert(Clip(id));
  int repeats = 0;
  for (int round = 0; round < 60; ++round) {
    engine::HeardVoice before = MusicVoice();
    // Moves the clock on, so that a track started by the next call gets a later start time than
    // the one before. Without it the two could not be told apart.
    Frames(2);
    audio.SuiJi_BeiJing();
    engine::HeardVoice after = MusicVoice();
    ASSERT_TRUE(tracks.contains(after.clip));
    if (after.clip == before.clip) {
      ++repeats;
      EXPECT_EQ(after.startedAt, before.startedAt);
    } else {
      EXPECT_GT(after.startedAt, before.startedAt);
    }
  }
  // Makes sure that the repeat branch above was really taken at least once.
  EXPECT_GT(repeats, 0);
}

TEST_F(AudioClassTest, AnIdWithoutARowPlaysNothing) {
  AudioClass& audio = Started();
  // A missing row gives volume 0 here and a null clip for an effect, while choosing it as music
  // leaves the current track playing.
  EXPECT_EQ(audio.Musice_zu_CZ(42), 0.0f);
  EXPECT_EQ(audio.Play_SoundEffects(42), nullptr);
  EXPECT_TRUE(HeardEffects().empty());
  audio.ChoosingSongs(42);
  EXPECT_EQ(MusicVoice().clip, Clip(0));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "audio id 42"));
}

TEST_F(AudioClassTest, EffectLoopsRepeatUntilTheirIdIsStopped) {
  AudioClass& audio = Started();
  // Effect 5 lasts 0.6 s: the loop plays it again every 36 frames of 1/60 s.
  audio.Play_SoundEffects_loop(5, "engine");
  ASSERT_EQ(HeardEffects().size(), 1u);
  double first = HeardEffects()[0].startedAt;
  // The first playing ends at frame 36, so at frame 40 the second is sounding, with a later start
  // time. There is one voice because a playing starts only when the last has ended.
  Frames(40);
  ASSERT_EQ(HeardEffects().size(), 1u);
  EXPECT_GT(HeardEffects()[0].startedAt, first);

  audio.Stop_SoundEffects_loop("wind");  // Not running: nothing changes.
  ASSERT_EQ(audio.soundEffects_Loops.size(), 1u);
  Frames(40);
  EXPECT_EQ(HeardEffects().size(), 1u);

  audio.Stop_SoundEffects_loop("engine");
  EXPECT_TRUE(audio.soundEffects_Loops.empty());
  // More than two lengths of the effect, enough for a loop that was still alive to be heard again.
  Frames(80);
  EXPECT_TRUE(HeardEffects().empty());
}

TEST_F(AudioClassTest, StoppingAnIdStopsEveryLoopStartedUnderIt) {
  AudioClass& audio = Started();
  // The two loops last 30 and 36 frames. Stopping must find both under the shared id, since one
  // left over would still be heard after 80 frames.
  audio.Play_SoundEffects_loop(4, "engine");
  audio.Play_SoundEffects_loop(5, "engine");
  audio.Stop_SoundEffects_loop("engine");
  Frames(80);
  EXPECT_TRUE(HeardEffects().empty());
}

TEST_F(AudioClassTest, ButtonAudioPlaysItsEffectOnAClick) {
  engine::RegisterUiComponents();
  AudioClass& audio = Started();
  engine::GameObject& canvas = Scene().CreateObject("Canvas");
  auto& canvasRect = canvas.AddComponent<engine::RectTransform>();
  canvasRect.SetAnchorMin(glm::vec2(0.0f));
  canvasRect.SetAnchorMax(glm::vec2(1.0f));
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::GraphicRaycaster>();
  struct Case {
    const char* name;
    std::optional<std::int32_t> i;  // Left at the default when empty.
    std::shared_ptr<engine::AudioClip> expected;
  };
  // The default case expects clip 1, so a button whose id is never set plays effect 1. An id of -1
  // stands for no sound.
  for (const Case& c : {Case{"default", std::nullopt, Clip(1)}, Case{"coin", 4, Clip(4)},
                        Case{"silent", -1, nullptr}}) {
    SCOPED_TRACE(c.name);
    // Cuts off the previous round's effect, which may still be sounding: clip 4 lasts 30 frames,
    // but only two pass from one click to the next round.
    Effects(audio).Stop();
    engine::GameObject& object = Scene().CreateObject(c.name, &canvas);
    // The image needs an area for the pointer to hit; PressPoint then gives a point on this
    // button.
    object.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 100.0f});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    ButtonAudio& sound = object.AddComponent<ButtonAudio>();
    if (c.i) sound.i = *c.i;
    auto& events = Runtime().Service<engine::EventSystem>();
    events.PointerDown(0, events.PressPoint(button));
    events.PointerUp(0, events.PressPoint(button));
    Frames(1);
    auto effects = HeardEffects();
    if (!c.expected) {
      EXPECT_TRUE(effects.empty());
    } else {
      ASSERT_EQ(effects.size(), 1u);
      EXPECT_EQ(effects[0].clip, c.expected);
    }
    // The buttons of all rounds are created in the same place, so an old one left behind would
    // share the spot with the next.
    Scene().Destroy(object);
    Frames(1);
  }
}

}  // namespace
