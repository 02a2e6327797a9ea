#include "platform/audio/AudioClip.h"

#include <cstring>

#include "platform/resources/Resources.h"
#include "platform/time/Routine.h"

namespace engine {
namespace {

std::uint64_t ReadLittle(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + std::size_t(i)];
  return value;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
  std::size_t length = std::strlen(tag);
  return at + length <= bytes.size() && std::memcmp(bytes.data() + at, tag, length) == 0;
}

// An Ogg page is "OggS", version, flags, a 64-bit granule position, serial, sequence, CRC, the
// segment count and the segment table. The first page carries the Vorbis identification header
// (with the sample rate); the granule position of the last page is the total sample count.
constexpr std::size_t kOggPageHeader = 27;

std::optional<double> OggLength(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kOggPageHeader) return std::nullopt;
  std::size_t packet = kOggPageHeader + bytes[26];
  if (!HasTag(bytes, packet, "\x01vorbis") || packet + 16 > bytes.size()) return std::nullopt;
  std::uint64_t rate = ReadLittle(bytes, packet + 12, 4);
  if (rate == 0) return std::nullopt;
  for (std::size_t at = bytes.size() - kOggPageHeader + 1; at-- > 0;) {
    if (!HasTag(bytes, at, "OggS") || bytes[at + 4] != 0) continue;
    std::uint64_t granule = ReadLittle(bytes, at + 6, 8);
    if (granule == ~std::uint64_t(0)) continue;  // A page on which no packet ends.
    return double(granule) / double(rate);
  }
  return std::nullopt;
}

std::optional<double> WavLength(std::span<const std::uint8_t> bytes) {
  if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return std::nullopt;
  std::uint64_t bytesPerSecond = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint64_t size = ReadLittle(bytes, at + 4, 4);
    if (HasTag(bytes, at, "fmt ") && at + 20 <= bytes.size())
      bytesPerSecond = ReadLittle(bytes, at + 16, 4);
    if (HasTag(bytes, at, "data"))
      return bytesPerSecond ? std::optional(double(size) / double(bytesPerSecond)) : std::nullopt;
    at += 8 + size + (size & 1);  // Chunks are padded to an even size.
  }
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, double lengthSeconds)
    : name_(std::move(name)), file_(std::move(file)), lengthSeconds_(lengthSeconds) {}

std::optional<double> AudioClip::LengthOf(std::span<const std::uint8_t> bytes) {
  if (auto ogg = OggLength(bytes)) return ogg;
  return WavLength(bytes);
}

std::optional<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
  FileReadResult read = ReadWholeFile(file);
  if (!read.Ok()) return std::nullopt;
  std::optional<double> length = LengthOf(read.bytes);
  if (!length) return std::nullopt;
  return AudioClip(file.stem().string(), file, *length);
}

void AudioClip::RegisterLoader() {
  Resources::RegisterLoader<AudioClip>([](Resources& resources, std::string_view path) {
    for (std::string_view extension : {".ogg", ".wav"}) {
      std::filesystem::path file = resources.ResourceFile(path, extension);
      if (!std::filesystem::is_regular_file(file)) continue;
      if (auto clip = FromFile(file)) return std::make_shared<AudioClip>(std::move(*clip));
    }
    return std::shared_ptr<AudioClip>();
  });
}

}  // namespace engine
