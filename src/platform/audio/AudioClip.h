#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// A sound resource: an OGG Vorbis or WAV file under resources/, loaded from "Audio/<name>". The
/// clip knows its length from the file's headers, so the silent backend can tell when a sound
/// would have ended; the samples are decoded only by a backend that plays them.
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, double lengthSeconds);

  /// Reads the headers of `file` (".ogg" or ".wav"); nothing when it is missing or not a sound.
  static std::optional<AudioClip> FromFile(const std::filesystem::path& file);
  /// Length in seconds of an OGG Vorbis or WAV file held in `bytes`; nothing when unreadable.
  static std::optional<double> LengthOf(std::span<const std::uint8_t> bytes);

  /// The file name without its extension, as a clip's name reads in an editor.
  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  double LengthSeconds() const { return lengthSeconds_; }

  /// Lets engine::Resources load clips: "Audio/x" finds x.ogg, else x.wav.
  static void RegisterLoader();

 private:
  std::string name_;
  std::filesystem::path file_;
  double lengthSeconds_;
};

}  // namespace engine
