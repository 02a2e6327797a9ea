/*
 * Encrypts and decrypts byte buffers with AES-256 in ECB mode through OpenSSL, and carries the
 * result as base64 when the data is text. All byte overloads end in Run; those without a key
 * argument use BuildSettings::kDataKey. The string overloads add the base64 step, so text goes
 * through encryption and then encoding, and comes back through decoding and then decryption.
 * Failure on the way back is reported as an empty optional, not an exception.
 */
#include "data/Cipher.h"

#include <openssl/evp.h>

#include <cassert>
#include <memory>

#include "BuildSettings.h"
#include "platform/core/Log.h"

namespace Tool {
namespace {

// OpenSSL reads the key through a bare pointer and is given no length, so a key must have exactly
// this many bytes.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// One AES-256-ECB pass over `input`; none when the final block's padding is wrong (decrypting
/// with another key, or bytes that never were cipher text).
std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input,
                                             std::string_view key, bool encrypt) {
  assert(key.size() == kKeyBytes);
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) return std::nullopt;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  // ECB mode uses no initialisation vector, hence the null. The last argument picks the direction:
  // 1 encrypts, 0 decrypts.
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr,
                        encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 20 bytes of input
  // give 32 of output, and 16 also give 32, because a full block of padding is added.
  std::vector<std::uint8_t> output(input.size() + kBlockBytes);
  int written = 0;
  int finalWritten = 0;
  // Final must write directly behind what Update produced. Encrypting 20 bytes, Update writes 16
  // and Final the padded last 16. When decrypting, Final is the call that checks the padding and
  // fails on a bad one.
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), int(input.size())) !=
          1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1)
    return std::nullopt;
  // Trims the spare room, so the size of the result is the exact length of the data.
  output.resize(std::size_t(written + finalWritten));
  return output;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> Dense(std::span<const std::uint8_t> bytes, std::string_view key) {
  // Encryption with a valid key cannot fail short of memory exhaustion.
  return Run(bytes, key, true).value_or(std::vector<std::uint8_t>{});
}

std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes,
                                                 std::string_view key) {
  return Run(bytes, key, false);
}

std::vector<std::uint8_t> Dense(std::span<const std::uint8_t> bytes) {
  return Dense(bytes, BuildSettings::kDataKey);
}

std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes) {
  return Decrypt(bytes, BuildSettings::kDataKey);
}

std::optional<std::string> Dense(std::string_view s) {
  // The literal text "null" stands for no value in both directions and is never encrypted.
  if (s == "null") return std::nullopt;
  return ToBase64(Dense(BytesOf(s)));
}

std::optional<std::string> Decrypt(std::string_view s) {
  engine::Log::Info(s);
  if (s == "null") return std::nullopt;
  auto cipher = FromBase64(s);
  // Text that is not base64 and bytes that do not decrypt both end as no value, so a caller cannot
  // tell them apart from "null".
  if (!cipher) return std::nullopt;
  auto plain = Decrypt(*cipher);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

std::string ToBase64(std::span<const std::uint8_t> bytes) {
  // Base64 writes 4 characters for each started group of 3 bytes: 32 bytes make 11 groups and 44
  // characters. EVP_EncodeBlock also writes a closing zero, which falls on the string's own
  // terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  // EVP_EncodeBlock writes no line breaks, unlike the streaming encoder.
  int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                               int(bytes.size()));
  text.resize(std::size_t(length));
  return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
  // Padded base64 comes in groups of 4 characters, so any other length is rejected before
  // decoding.
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(3 * (text.size() / 4));
  int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                               int(text.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock turns "=" padding into zero bytes; the padding count says how many to drop.
  std::size_t padding = 0;
  // Nonempty text has at least 4 characters here, so looking at the second-last one is in range.
  // For 44 characters ending in a single "=", 33 bytes are decoded and one is dropped, leaving the
  // 32 that were encoded.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  bytes.resize(std::size_t(length) - padding);
  return bytes;
}

}  // namespace Tool
