// The level text: whatever it holds ends in a level or an error text, and a level read survives a
// round through the writer unchanged, bit for bit (−0 stays −0).
#include "level/LevelText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LevelText::Parsed parsed = LevelText::Parse(fuzzsupport::Text(data, size));
  if (!parsed.level) return 0;
  const std::string written = LevelText::Write(*parsed.level);
  LevelText::Parsed again = LevelText::Parse(written);
  if (!again.level || LevelText::Write(*again.level) != written) fuzzsupport::Broken();
  return 0;
}
