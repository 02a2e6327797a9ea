/*
 * Drives audio sources through a headless runtime and checks what they play by reading the
 * device's list of voices. The fixture writes two silent clips, 0.5 s and 0.1 s long, and holds
 * them loaded. Time passes only when a test calls Frames, so the moment a clip ends can be counted
 * in frames rather than waited for. The tests cover looping, muting, one-shots, restarts, and
 * switching a source off and on.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Template.h"
#include "tests/platform/audio/AudioTestFiles.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Frames of the fixed 1/60 s frame time either side of a half-second clip's end.
constexpr int kBeforeHalfSecond = 25;
// At 60 frames a second, 25 frames are about 0.417 s and 35 are about 0.583 s. The half-second
// clip ends at frame 30, so both checks keep five frames clear of the edge.
constexpr int kAfterHalfSecond = 35;

class AudioSourceTest : public testsupport::RuntimeTest {
 protected:
  AudioSourceTest() {
    engine::RegisterAudioComponents();
    WriteResource("Audio/Half.wav", audiotest::SilentWav(8000, 4000));
    WriteResource("Audio/Tenth.wav", audiotest::SilentWav(8000, 800));
    half_ = Runtime().GetResources().Load<AudioClip>("Audio/Half");
    tenth_ = Runtime().GetResources().Load<AudioClip>("Audio/Tenth");
  }

  // Clears play-on-awake so that a voice comes only from an explicit Play or PlayOneShot. Tests of
  // play-on-awake itself must create their source another way.
  AudioSource& NewSource() {
    AudioSource& source = Scene().CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    return source;
  }
  engine::AudioDevice& Device() { return Runtime().Service<engine::AudioDevice>(); }

  std::shared_ptr<AudioClip> half_;
  std::shared_ptr<AudioClip> tenth_;
};

TEST_F(AudioSourceTest, HeadlessRunsUseTheSilentBackend) {
  EXPECT_EQ(Device().BackendName(), "silent");
}

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthUnlessItLoops) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    AudioSource& source = NewSource();
    source.SetClip(half_);
    source.SetLoop(loop);
    source.Play();
    Frames(kBeforeHalfSecond);
    EXPECT_TRUE(source.IsPlaying());
    // Runs just the remaining ten frames, for 35 since Play. By then the plain clip is over and
    // the looping one is in its second round.
    Frames(kAfterHalfSecond - kBeforeHalfSecond);
    EXPECT_EQ(source.IsPlaying(), loop);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(AudioSourceTest, MutingSilencesWithoutStopping) {
  AudioSource& source = NewSource();
  source.SetClip(half_);
  source.SetVolume(0.8f);
  source.Play();
  source.SetMute(true);
  // The voice must still be listed while muted: muting sets its gain to zero and keeps its place
  // in the clip. Unmuting brings back 0.8 without a new call to SetVolume.
  ASSERT_EQ(Device().Voices().size(), 1u);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(Device().Voices()[0].gain, 0.0f);
  source.SetMute(false);
  EXPECT_FLOAT_EQ(Device().Voices()[0].gain, 0.8f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtVolumeTimesScale) {
  AudioSource& source = NewSource();
  source.SetVolume(0.5f);
  source.PlayOneShot(half_, 0.5f);
  source.PlayOneShot(tenth_, 1.0f);
  auto voices = Device().Voices();
  ASSERT_EQ(voices.size(), 2u);
  // Gain is the source's volume times the scale of the shot: 0.5 * 0.5 = 0.25, then 0.5 * 1.0 =
  // 0.5. The indices rely on voices being listed in the order they were started.
  EXPECT_FLOAT_EQ(voices[0].gain, 0.25f);
  EXPECT_FLOAT_EQ(voices[1].gain, 0.5f);
  EXPECT_TRUE(voices[0].oneShot);
  // One-shots are not the source's clip, and end on their own.
  EXPECT_FALSE(source.IsPlaying());
  // The 0.1 s shot lasts six frames and is gone after 25, while the half-second one still has five
  // to go.
  Frames(kBeforeHalfSecond);
  ASSERT_EQ(Device().Voices().size(), 1u);
  EXPECT_EQ(Device().Voices()[0].clip, half_);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButKeepsOneShots) {
  AudioSource& source = NewSource();
  source.SetClip(half_);
  source.Play();
  source.PlayOneShot(tenth_);
  Frames(kBeforeHalfSecond);
  source.PlayOneShot(tenth_);
  // Without a restart here the clip would reach 35 frames at the check below and be over.
  source.Play();
  Frames(kAfterHalfSecond - kBeforeHalfSecond);
  // The restarted clip has run only ten frames of its half second.
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  // The second one-shot was over after six of the last ten frames, so stopping the clip leaves no
  // voice at all.
  EXPECT_TRUE(Device().Voices().empty());
}

TEST_F(AudioSourceTest, ChangingTheClipOrDestroyingTheSourceStopsIt) {
  AudioSource& swapped = NewSource();
  swapped.SetClip(half_);
  swapped.Play();
  swapped.SetClip(tenth_);
  EXPECT_FALSE(swapped.IsPlaying());

  AudioSource& destroyed = NewSource();
  destroyed.SetClip(half_);
  destroyed.Play();
  Scene().Destroy(destroyed.GetGameObject());
  // Destroying is followed by one frame before the check, so the test does not ask for silence in
  // the middle of a frame. The empty list also covers the swapped source above.
  Frames(1);
  EXPECT_TRUE(Device().Voices().empty());
}

TEST_F(AudioSourceTest, ASourceSwitchedOffFallsSilentAndPlaysOnAwakeWhenBackOn) {
  // Each case pairs a way to switch a source off with its reverse. The lambdas capture nothing, so
  // they convert to plain function pointers and must reach the object or its parent through the
  // source they are given.
  struct Case {
    const char* what;
    void (*off)(AudioSource&);
    void (*on)(AudioSource&);
  };
  const Case cases[] = {
      {"object deactivated", [](AudioSource& s) { s.GetGameObject().SetActive(false); },
       [](AudioSource& s) { s.GetGameObject().SetActive(true); }},
      {"parent deactivated",
       [](AudioSource& s) { s.GetTransform().Parent()->GetGameObject().SetActive(false); },
       [](AudioSource& s) { s.GetTransform().Parent()->GetGameObject().SetActive(true); }},
      {"source disabled", [](AudioSource& s) { s.SetEnabled(false); },
       [](AudioSource& s) { s.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& room = Scene().CreateObject("Room");
    // Built without NewSource because play-on-awake has to keep its default, on, for the first
    // switch back on to start the clip.
    AudioSource& source = Scene().CreateObject("Radio", &room).AddComponent<AudioSource>();
    source.SetClip(half_);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(tenth_);
    ASSERT_EQ(Device().Voices().size(), 2u);
    c.off(source);
    EXPECT_TRUE(Device().Voices().empty());
    source.Play();
    source.PlayOneShot(tenth_);
    EXPECT_TRUE(Device().Voices().empty()) << "a switched-off source does not play";
    c.on(source);
    EXPECT_TRUE(source.IsPlaying()) << "play-on-awake starts it again";
    // With play-on-awake cleared, the same off and on must leave the source silent, which shows
    // that the flag, and not some memory of having played, restarts it.
    source.SetPlayOnAwake(false);
    c.off(source);
    c.on(source);
    EXPECT_FALSE(source.IsPlaying());
    // The room takes its child radio with it. The looping voice or a leftover source would
    // otherwise upset the count of two at the start of the next case.
    Scene().Destroy(room);
    Frames(1);
  }
}

TEST_F(AudioSourceTest, ATemplateSourcePlaysOnAwake) {
  WriteResource("Prefabs/Radio.prefab.json", R"({"name": "Radio", "components": [
      {"type": "AudioSource", "clip": "res:Audio/Half", "volume": 0.3, "loop": true}]})");
  auto radio = Runtime().GetResources().LoadTemplate("Prefabs/Radio");
  ASSERT_NE(radio, nullptr);
  AudioSource* source = radio->Instantiate(Scene(), nullptr).GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  // No frame has run since Instantiate, so the clip must start during it. The JSON does not
  // mention play-on-awake, so the default applies.
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(Device().Voices().size(), 1u);
  EXPECT_FLOAT_EQ(Device().Voices()[0].gain, 0.3f);
  // Equal pointers: the template's reference resolves to the same shared clip the fixture loaded.
  EXPECT_EQ(Device().Voices()[0].clip, half_);
}

}  // namespace
