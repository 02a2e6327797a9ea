#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "level/WuTi.h"

/// A level file: the AES-256-ECB ciphertext (PKCS#7 padding, no header, no Base64) of the
/// level's UTF-8 JSON text. The key is the build's data key unless another is given.
class LevelFile {
 public:
  /// The plain text of a file, or why there is none.
  struct [[nodiscard]] Text {
    std::optional<std::string> text;
    std::string error;
  };
  /// The level of a file, or why there is none.
  struct [[nodiscard]] Decoded {
    std::optional<WuTi> level;
    std::string error;
  };

  /// The folder of the level files in the packaged data folder.
  static constexpr std::string_view kFolder = "byte";
  /// "V" + n: the name of level n's file and of the objects built from it.
  static std::string Name(int n);
  /// "byte/" + `name` + ".txt", relative to the packaged data folder: where every level file is.
  static std::string RelativePath(std::string_view name);
  /// The file of level n, "byte/V" + n + ".txt".
  static std::string RelativePath(int n);

  static std::vector<std::uint8_t> Encode(const WuTi& level,
                                          std::string_view key = BuildSettings::kDataKey);
  /// Encrypts a JSON text as it stands (the content build and the tool keep authored text).
  static std::vector<std::uint8_t> EncodeText(std::string_view text,
                                              std::string_view key = BuildSettings::kDataKey);
  static Text DecodeText(std::span<const std::uint8_t> bytes,
                         std::string_view key = BuildSettings::kDataKey);
  static Decoded Decode(std::span<const std::uint8_t> bytes,
                        std::string_view key = BuildSettings::kDataKey);
};
