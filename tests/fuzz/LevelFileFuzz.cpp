// The level file (the encrypted envelope around the level text). Random bytes seldom decrypt, so
// the input is also tried as the plain text of a file, which drives the whole envelope.
#include <span>

#include "level/LevelFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LevelFile::Decoded raw = LevelFile::Decode(std::span<const std::uint8_t>(data, size));
  LevelFile::Decoded wrapped =
      LevelFile::Decode(LevelFile::EncodeText(fuzzsupport::Text(data, size)));
  for (const LevelFile::Decoded* decoded : {&raw, &wrapped}) {
    if (!decoded->level) continue;
    LevelFile::Decoded again = LevelFile::Decode(LevelFile::Encode(*decoded->level));
    if (!again.level || !(*again.level == *decoded->level)) fuzzsupport::Broken();
  }
  return 0;
}
