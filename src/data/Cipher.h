#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The cipher of every encrypted file and value of the game (save data, tables, levels, bundles):
/// AES-256-ECB with PKCS#7 padding. The key is the data key of the build unless one is given.
namespace Tool {

/// Standard Base64 (with "=" padding, no line breaks) of the cipher bytes of `s`; none for the
/// text "null", the store's marker of an absent value.
[[nodiscard]] std::optional<std::string> Dense(std::string_view s);
/// Logs `s` and returns its plain text; none for "null" and for a text that is not Base64 or does
/// not decrypt with the key.
[[nodiscard]] std::optional<std::string> Decrypt(std::string_view s);

/// The cipher bytes of `bytes`.
std::vector<std::uint8_t> Dense(std::span<const std::uint8_t> bytes);
/// The plain bytes of `bytes`; none when they do not decrypt with the key.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes);

/// The byte forms under an explicit 32-byte key (the tools take one from a key file).
std::vector<std::uint8_t> Dense(std::span<const std::uint8_t> bytes, std::string_view key);
[[nodiscard]] std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes,
                                                               std::string_view key);

/// Base64 of `bytes`, and back (none for a text that is not Base64).
std::string ToBase64(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

}  // namespace Tool
