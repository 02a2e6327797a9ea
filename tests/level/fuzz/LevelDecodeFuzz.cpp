// libFuzzer target of the level decoder: whatever a level file holds, decoding ends in a level or
// an error text, never in a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "level/LevelFile.h"
#include "level/LevelText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  // Random bytes seldom decrypt, so the input is also tried as the plain text of a file: that
  // drives the JSON reader through the whole envelope.
  LevelFile::Decoded raw = LevelFile::Decode(bytes);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  LevelFile::Decoded wrapped = LevelFile::Decode(LevelFile::EncodeText(text));
  // A text that parses must survive a round through the writer unchanged.
  for (const LevelFile::Decoded* decoded : {&raw, &wrapped}) {
    if (!decoded->level) continue;
    LevelText::Parsed again = LevelText::Parse(LevelText::Write(*decoded->level));
    if (!again.level || !(*again.level == *decoded->level)) __builtin_trap();
  }
  return 0;
}
