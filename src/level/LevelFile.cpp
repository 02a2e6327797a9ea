/*
 * Converts between a level and the encrypted bytes of its file. Writing goes from level to JSON
 * text to ciphertext; reading reverses this, with DecodeText ending at the text and Decode parsing
 * it as well.
 */
#include "level/LevelFile.h"

#include "data/Cipher.h"
#include "level/LevelText.h"

namespace {
// The AES block size in bytes.
constexpr std::size_t kBlock = 16;
}

std::string LevelFile::Name(int n) {
  // Appended rather than "V" + text: GCC 12 at -O3 warns of a false overlap in the insert that
  // operator+ makes of that.
  std::string name = "V";
  name += std::to_string(n);
  return name;
}

std::string LevelFile::RelativePath(std::string_view name) {
  return std::string(kFolder) + "/" + std::string(name) + ".txt";
}

std::string LevelFile::RelativePath(int n) {
  return RelativePath(Name(n));
}

std::vector<std::uint8_t> LevelFile::Encode(const WuTi& level, std::string_view key) {
  return EncodeText(LevelText::Write(level), key);
}

std::vector<std::uint8_t> LevelFile::EncodeText(std::string_view text, std::string_view key) {
  return Tool::Dense(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                     key);
}

LevelFile::Text LevelFile::DecodeText(std::span<const std::uint8_t> bytes, std::string_view key) {
  // Padding adds at least one byte, so even an empty text fills a block: 16 and 32 are possible
  // lengths, 0 and 20 are not.
  if (bytes.empty() || bytes.size() % kBlock != 0)
    return {std::nullopt,
            "length " + std::to_string(bytes.size()) + " is not a positive multiple of 16 bytes"};
  std::optional<std::vector<std::uint8_t>> plain = Tool::Decrypt(bytes, key);
  // A wrong key can by chance leave valid padding; the garbage then passes here and is left to the
  // parser in Decode.
  if (!plain) return {std::nullopt, "does not decrypt with the key (bad padding)"};
  return {std::string(plain->begin(), plain->end()), {}};
}

LevelFile::Decoded LevelFile::Decode(std::span<const std::uint8_t> bytes, std::string_view key) {
  Text text = DecodeText(bytes, key);
  if (!text.text) return {std::nullopt, text.error};
  LevelText::Parsed parsed = LevelText::Parse(*text.text);
  if (!parsed.level) return {std::nullopt, "not a level text: " + parsed.error};
  return {std::move(parsed.level), {}};
}
