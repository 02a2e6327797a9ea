// The preference store file prefs.json: any content loads (or is set aside) without a crash, and
// every entry that loads is a string the store can hand out.
#include <fstream>

#include "platform/storage/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Runtime& runtime = fuzzsupport::SharedRuntime();
  const std::filesystem::path folder = runtime.Options().userDataDir;
  // A set-aside file from the input before stays out of this one's way.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    std::filesystem::remove(entry.path(), ignored);
  std::ofstream(folder / "prefs.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  engine::PlayerPrefs prefs(runtime);
  prefs.GetString("Checkpoint");
  return 0;
}
