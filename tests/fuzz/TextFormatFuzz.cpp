// The table's format texts (text 24 carries "{0}" for the price): filled with the arguments,
// whatever the braces in the text.
#include <cstdlib>

#include "data/LanguageManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzzsupport::Text(data, size));
  // Without arguments every placeholder stays, so the text comes back as it was.
  if (LanguageManager::Format(text, {}) != text) std::abort();
  LanguageManager::Format(text, {"50", "{0}", ""});
  return 0;
}
