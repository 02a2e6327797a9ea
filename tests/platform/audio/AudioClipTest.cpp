/*
 * Checks how audio clips load through the runtime's resource store: how long they are, which file
 * wins when two share a name, and which files give no clip. A test first puts sound files under
 * the content folder's resources directory, then loads them by a path without an extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/platform/audio/AudioTestFiles.h"
#include "tests/platform/audio/ToneFixture.h"
#include "tests/support/TestRuntime.h"

namespace {

class AudioClipTest : public testsupport::RuntimeTest {
 protected:
  AudioClipTest() { engine::RegisterAudioComponents(); }

  // copy_file throws if the target already exists, so a given name can be copied just once into a
  // content folder.
  void CopyTone(const std::string& relative) {
    std::filesystem::path target = content_.Path() / "resources" / relative;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(audiotest::ToneOggPath(), target);
  }
};

TEST_F(AudioClipTest, LengthComesFromTheFileHeaders) {
  CopyTone("Audio/Tone.ogg");
  // The length is samples over rate: 4000 / 8000 is 0.5 s here and 11025 / 44100 is 0.25 s below.
  WriteResource("Audio/Half.wav", audiotest::SilentWav(8000, 4000));
  WriteResource("Audio/Quarter.wav", audiotest::SilentWav(44100, 11025));
  struct Case {
    const char* path;
    double seconds;
  };
  for (const Case& c :
       {Case{"Audio/Tone", 1.0}, Case{"Audio/Half", 0.5}, Case{"Audio/Quarter", 0.25}}) {
    SCOPED_TRACE(c.path);
    auto clip = Runtime().GetResources().Load<engine::AudioClip>(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->LengthSeconds(), c.seconds, 1e-6);
  }
}

TEST_F(AudioClipTest, OggIsPreferredOverWavOfTheSameName) {
  CopyTone("Audio/Both.ogg");
  WriteResource("Audio/Both.wav", audiotest::SilentWav(8000, 4000));
  auto clip = Runtime().GetResources().Load<engine::AudioClip>("Audio/Both");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->File().extension(), ".ogg");
  EXPECT_EQ(clip->Name(), "Both");
}

TEST_F(AudioClipTest, MissingOrBrokenFilesGiveNoClip) {
  WriteResource("Audio/Text.ogg", "not a sound at all");
  // Twenty bytes end right after the size field of the format chunk, so the sample rate and the
  // data are both missing.
  WriteResource("Audio/Cut.wav", audiotest::SilentWav(8000, 4000).substr(0, 20));
  for (const char* path : {"Audio/None", "Audio/Text", "Audio/Cut"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Runtime().GetResources().Load<engine::AudioClip>(path), nullptr);
  }
}

}  // namespace
