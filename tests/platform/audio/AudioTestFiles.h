#pragma once

#include <cstdint>
#include <string>

namespace audiotest {

/// A mono 16-bit PCM WAV file of `samples` silent samples at `rate` Hz, as file bytes.
inline std::string SilentWav(std::uint32_t rate, std::uint32_t samples) {
  auto little = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char(value >> (8 * i) & 0xff));
  };
  std::uint32_t dataBytes = samples * 2;
  std::string wav = "RIFF";
  little(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  little(wav, 16, 4);
  little(wav, 1, 2);  // PCM
  little(wav, 1, 2);  // mono
  little(wav, rate, 4);
  little(wav, rate * 2, 4);  // bytes per second
  little(wav, 2, 2);         // block size
  little(wav, 16, 2);        // bits per sample
  wav += "data";
  little(wav, dataBytes, 4);
  wav.append(dataBytes, '\0');
  return wav;
}

}  // namespace audiotest
