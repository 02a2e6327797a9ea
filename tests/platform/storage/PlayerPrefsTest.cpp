/*
 * Checks how saved preferences survive restarts and damaged files. A test either saves through one
 * PlayerPrefs and reads through a second, or plants a prefs.json first and then constructs the
 * object, since the store is read and repaired during construction. The tests share the fixture's
 * user data folder and captured log, and judge the outcome by the values returned, the file names
 * left in the folder and the error lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // Paths are gathered before returning, so a caller may delete the files it gets without
    // disturbing a running directory iteration. Their order is unspecified.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(userData_.Path()))
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
  }
  static std::string Read(const std::filesystem::path& file) {
    // Binary mode keeps the bytes exact for comparison. A missing or empty file gives an empty
    // string.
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

  // A second object over the same runtime finds only what Save wrote to the folder, which stands
  // in for a restart. The deleted key must therefore be absent from the file too.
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
  // The brackets balance, so this is well-formed JSON refused for its depth alone. The string has
  // to outlive the table, which keeps only its c_str().
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  const Case cases[] = {
      {"not JSON", "\x01garbage{{"},
      {"cut short", "{\"Goods\":\"abc"},
      {"not an object", "[\"Goods\"]"},
      {"nested too deep", deep.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The prefix also matches the previous case's kept-aside file, so the count of one below
    // covers this case alone.
    for (const auto& file : FilesStartingWith("prefs.json")) std::filesystem::remove(file);
    log_.Clear();
    userData_.Write("prefs.json", c.text);

    engine::PlayerPrefs prefs(Runtime());
    EXPECT_FALSE(prefs.HasKey("Goods"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "unreadable"));
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    // Looked up by prefix because the rest of the name is not fixed here.
    auto aside = FilesStartingWith("prefs.json.bad");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside[0]), c.text);

    // Saving the fresh store leaves the kept-aside file alone.
    prefs.SetString("Goods", "new");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Read(aside[0]), c.text);
  }
}

TEST_F(PlayerPrefsTest, EntryThatIsNotAStringIsKeptAsideUnderItsOwnKeyAndTheRestLoads) {
  userData_.Write("prefs.json",
                  R"({"Goods":"a","SetUp":5,"SetUp.bad":"earlier","Level":{"x":[1]}})");
  engine::PlayerPrefs prefs(Runtime());
  EXPECT_EQ(prefs.GetString("Goods"), "a");
  EXPECT_FALSE(prefs.HasKey("SetUp"));
  EXPECT_FALSE(prefs.HasKey("Level"));
  // An earlier set-aside value keeps its name; the new one takes the next free one.
  EXPECT_EQ(prefs.GetString("SetUp.bad"), "earlier");
  EXPECT_EQ(prefs.GetString("SetUp.bad-2"), "5");
  EXPECT_EQ(prefs.GetString("Level.bad"), R"({"x":[1]})");
  // One error each for SetUp and Level; the existing SetUp.bad is a string and loads without
  // complaint.
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 2u);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "\"SetUp.bad-2\""));
  EXPECT_TRUE(FilesStartingWith("prefs.json.bad").empty()) << "the file itself stays";

  ASSERT_TRUE(prefs.Save());
  engine::PlayerPrefs nextRun(Runtime());
  EXPECT_EQ(nextRun.GetString("SetUp.bad-2"), "5");
  EXPECT_EQ(nextRun.GetString("Goods"), "a");
}

// Each pass plants a broken store and constructs a PlayerPrefs that moves it away. The passes
// follow each other at once, so names must differ even when the time does not.
TEST_F(PlayerPrefsTest, StoresKeptAsideWithinOneSecondEachKeepTheirOwnFile) {
  const std::string texts[] = {"first {{", "second {{", "third {{"};
  for (const std::string& text : texts) {
    userData_.Write("prefs.json", text);
    engine::PlayerPrefs prefs(Runtime());
  }
  std::vector<std::string> kept;
  for (const auto& file : FilesStartingWith("prefs.json.bad")) kept.push_back(Read(file));
  // Directory order is unspecified; sorting makes the comparison stable.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first {{", "second {{", "third {{"}));
}

TEST_F(PlayerPrefsTest, TemporaryStoreLeftByAKillIsRemovedAtStart) {
  userData_.Write("prefs.json", R"({"Goods":"whole"})");
  // Cut off in the middle of a value, as an interrupted write would leave it. It must neither
  // replace the whole store nor be reported as an error.
  userData_.Write("prefs.json.tmp", R"({"Goods":"ha)");
  engine::PlayerPrefs prefs(Runtime());
  EXPECT_EQ(prefs.GetString("Goods"), "whole");
  EXPECT_EQ(FilesStartingWith("prefs.json").size(), 1u);
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
