#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/storage/PlayerPrefs.h"
#include "tests/support/TestRuntime.h"

namespace {

class PlayerPrefsTest : public testsupport::RuntimeTest {
 protected:
  std::filesystem::path StoreFile() const { return userData_.Path() / "prefs.json"; }
  /// The files of the user data folder whose names start with `prefix`.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(userData_.Path()))
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(PlayerPrefsTest, SavedValuesReadBackInTheNextRun) {
  engine::PlayerPrefs& prefs = Runtime().Service<engine::PlayerPrefs>();
  EXPECT_FALSE(prefs.HasKey("Goods"));
  EXPECT_EQ(prefs.GetString("Goods", "null"), "null");
  prefs.SetString("Goods", "first");
  prefs.SetString("Goods", "AbC+/=");
  prefs.SetString("名字", "值 \"quoted\"\n");
  prefs.SetString("gone", "x");
  prefs.DeleteKey("gone");
  ASSERT_TRUE(prefs.Save());

  engine::PlayerPrefs nextRun(Runtime());
  EXPECT_EQ(nextRun.GetString("Goods"), "AbC+/=");
  EXPECT_EQ(nextRun.GetString("名字"), "值 \"quoted\"\n");
  EXPECT_FALSE(nextRun.HasKey("gone"));
  // The temporary file of the atomic write is renamed away, never left behind.
  EXPECT_EQ(FilesStartingWith("prefs.json").size(), 1u);
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
}

TEST_F(PlayerPrefsTest, UnreadableStoreIsKeptAsideAndTheGameStartsEmpty) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"not JSON", "\x01garbage{{"},
      {"cut short", "{\"Goods\":\"abc"},
      {"not an object", "[\"Goods\"]"},
      {"a value that is not a string", "{\"Goods\":\"a\",\"SetUp\":5}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& file : FilesStartingWith("prefs.json")) std::filesystem::remove(file);
    log_.Clear();
    userData_.Write("prefs.json", c.text);

    engine::PlayerPrefs prefs(Runtime());
    EXPECT_FALSE(prefs.HasKey("Goods"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "unreadable"));
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    auto aside = FilesStartingWith("prefs.json.bad");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside[0]), c.text);

    // Saving the fresh store leaves the kept-aside file alone.
    prefs.SetString("Goods", "new");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Read(aside[0]), c.text);
  }
}

}  // namespace
