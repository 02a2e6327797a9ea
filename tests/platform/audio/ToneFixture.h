#pragma once

#include <string>

namespace audiotest {

/// The committed one-second OGG Vorbis tone (22050 Hz, mono, made with sox).
inline std::string ToneOggPath() {
  return std::string(ROLLAWAY_AUDIO_FIXTURES) + "/tone.ogg";
}

}  // namespace audiotest
