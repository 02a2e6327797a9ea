/*
 * Checks the encryption and Base64 helpers of Tool, first against fixed reference output and then
 * by round trips. Dense encrypts and Decrypt reverses it, each in a byte form and a text form. The
 * text form carries the cipher bytes as Base64 and can return nothing, for the marker "null" or
 * for text it cannot decrypt. The cases are independent and share only the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/Cipher.h"
#include "platform/core/Log.h"

namespace {

// Reads two digits per byte, so "fbff" becomes 0xfb, 0xff. The input needs an even length, since a
// lone last digit would become a byte of its own.
std::vector<std::uint8_t> Hex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

/// Keeps the information lines of Decrypt off the test output.
class CipherTest : public ::testing::Test {
 protected:
  CipherTest() { engine::Log::SetEchoToStderr(false); }
};

TEST_F(CipherTest, MatchesTheAesReferenceVector) {
  // FIPS-197 appendix C.3 (AES-256); PKCS#7 then appends one block of padding.
  const std::vector<std::uint8_t> keyBytes =
      Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  // Copied by iterator, because the first key byte is 0x00 and would end a C string at once.
  const std::string key(keyBytes.begin(), keyBytes.end());
  const auto plain = Hex("00112233445566778899aabbccddeeff");
  const auto cipher = Tool::Dense(plain, key);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 16),
            Hex("8ea2b7ca516745bfeafc49904b496089"));
  EXPECT_EQ(Tool::Decrypt(cipher, key), plain);
}

TEST_F(CipherTest, Base64IsTheStandardAlphabetWithPadding) {
  // RFC 4648 section 10.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Tool::ToBase64(Bytes(plain)), encoded);
    EXPECT_EQ(Tool::FromBase64(encoded), Bytes(plain));
  }
  // 0xfb 0xff splits into the six-bit values 62, 63 and 60, so this covers the last two characters
  // of the alphabet, which the vectors above never reach.
  EXPECT_EQ(Tool::ToBase64(Hex("fbff")), "+/8=");
  EXPECT_FALSE(Tool::FromBase64("Zm9"));
  EXPECT_FALSE(Tool::FromBase64("Zm9v!!!!"));
}

TEST_F(CipherTest, TextFormRoundTripsAndKnowsTheNullMarker) {
  engine::LogCapture log;
  EXPECT_FALSE(Tool::Dense("null"));
  EXPECT_FALSE(Tool::Decrypt("null"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "null"));

  // One full block of padding.
  auto empty = Tool::Dense("");
  ASSERT_TRUE(empty);
  // The 16 padding bytes become six Base64 groups of four characters.
  EXPECT_EQ(empty->size(), 24u);
  EXPECT_EQ(Tool::Decrypt(*empty), "");

  for (const std::string plain :
       {"{\"Money\":0}", "nul", "null ", "十六个字节的文本!", "0123456789abcdef"}) {
    SCOPED_TRACE(plain);
    auto cipher = Tool::Dense(plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->find('\n'), std::string::npos);
    EXPECT_EQ(cipher->size() % 4, 0u);
    EXPECT_EQ(Tool::Decrypt(*cipher), plain);
  }
}

TEST_F(CipherTest, ByteFormRoundTripsWithoutTheNullCheck) {
  const std::string cases[] = {"", "null", std::string("\0\1\2\xff", 4), std::string(100, 'x')};
  for (const std::string& plain : cases) {
    SCOPED_TRACE(plain.size());
    const auto cipher = Tool::Dense(Bytes(plain));
    // Padding adds 1 to 16 bytes, so 4 bytes give 16 and 100 give 112; the empty input still gives
    // a full block.
    EXPECT_EQ(cipher.size(), (plain.size() / 16 + 1) * 16);
    EXPECT_EQ(Tool::Decrypt(cipher), Bytes(plain));
  }
}

TEST_F(CipherTest, TextThatIsNotCipherTextDecryptsToNone) {
  engine::LogCapture log;
  EXPECT_FALSE(Tool::Decrypt("this is not base64"));
  // Base64, but not a whole number of blocks.
  EXPECT_FALSE(Tool::Decrypt("Zm9vYmFy"));
  // Two blocks made under another key.
  const std::string otherKey(32, 'k');
  const std::string cipher =
      Tool::ToBase64(Tool::Dense(Bytes("a record of some length"), otherKey));
  EXPECT_FALSE(Tool::Decrypt(cipher));
  // A text that does not decrypt is reported by the empty result alone; logging an error is left
  // to the caller.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
