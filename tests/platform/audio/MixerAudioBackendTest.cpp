#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "platform/audio/sdl/MixerAudioBackend.h"
#include "tests/platform/audio/ToneFixture.h"

namespace {

// SDL's dummy driver mixes without a sound card, so the real decoding path runs on any machine.
TEST(MixerAudioBackendTest, DecodesAndPlaysOggThroughTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = engine::MixerAudioBackend::Open();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->Name(), "sdl_mixer/dummy");
  auto clip = engine::AudioClip::FromFile(audiotest::ToneOggPath());
  ASSERT_TRUE(clip.has_value());
  auto shared = std::make_shared<const engine::AudioClip>(*clip);
  engine::AudioBackend::VoiceId voice = backend->Start(shared, 0.5f, true);
  EXPECT_NE(voice, engine::AudioBackend::kNoVoice);
  backend->SetGain(voice, 0.0f);
  backend->Halt(voice);
}

}  // namespace
