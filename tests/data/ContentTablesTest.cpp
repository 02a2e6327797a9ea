/*
 * Checks the tables produced by the build instead of hand-written ones. The fixture copies the
 * four encrypted tables from the build output into the content of the test runtime, so
 * ConfigController and LanguageManager load them in the usual way. Sounds and pictures are not
 * copied; the tests only check that the files named by the rows exist in the build output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/data/DataTest.h"

namespace {

/// The tables as the build makes them: every row the game looks up is there and usable.
class ContentTablesTest : public datatest::DataTest {
 protected:
  ContentTablesTest() {
    for (const char* table : {"AudioConfig", "CheckpointConfig", "LanguageConfig", "PictureConfig"})
      WriteResource(std::string("ConfigAsset/") + table + ".txt",
                    Read(BuiltResource(std::string("ConfigAsset/") + table + ".txt")));
  }
  static std::filesystem::path BuiltResource(const std::string& relative) {
    return std::filesystem::path(ROLLAWAY_BUILT_CONTENT) / "resources" / relative;
  }
  static std::string Read(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty
    // string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(ContentTablesTest, BuiltTablesLoad) {
  ConfigController& config = ConfigController::Instance();
  ASSERT_TRUE(config.Init());

  // Rows are found by ID, so their order in the table does not matter here; the IDs 0 to 10 must
  // be present.
  for (std::int32_t id = 0; id <= 10; ++id) {
    SCOPED_TRACE("audio " + std::to_string(id));
    const auto* row = FindRow(config.AudioConfig->param, id);
    ASSERT_TRUE(row);
    EXPECT_TRUE(std::filesystem::exists(BuiltResource("Audio/" + row->Name + ".ogg")));
    EXPECT_GT(row->Size, 0.0);
    EXPECT_LE(row->Size, 1.0);
  }

  const auto& levels = config.CheckpointConfig->param;
  ASSERT_FALSE(levels.empty());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const auto& level = levels[i];
    // Level IDs run from 1 without gaps in row order, so row 0 holds level 1.
    EXPECT_EQ(level.ID, std::int32_t(i + 1));
    EXPECT_GT(level.TotalCoins, 0);
    // The four limits must rise strictly from Star3 to Star0, for example 30, 45, 60, 90; two
    // equal values would fail.
    EXPECT_LT(level.Star3, level.Star2);
    EXPECT_LT(level.Star2, level.Star1);
    EXPECT_LT(level.Star1, level.Star0);
    EXPECT_GT(level.Reward, 0);
  }

  const auto& pictures = config.PictureConfig->param;
  ASSERT_GE(pictures.size(), 2u);
  // Picture 0 has the route "-1" and no file, so the loop skips its file check; requiring two rows
  // ensures that at least one real picture is checked.
  EXPECT_EQ(pictures[0].Route, "-1");
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE("picture " + std::to_string(i));
    EXPECT_EQ(pictures[i].ID, std::int32_t(i));
    if (i > 0) {
      EXPECT_TRUE(std::filesystem::exists(BuiltResource(pictures[i].Route + ".png")));
    }
  }
}

TEST_F(ContentTablesTest, EveryTextHasAllSevenLanguages) {
  ASSERT_TRUE(ConfigController::Instance().Init());
  // Refers into the text table, which LanguageManager::Init drops below, so the rows must be read
  // before that call.
  const auto& rows = ConfigController::Instance().LanguageConfig->param;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ID);
    for (LanguageManager::Column column :
         {&Entity_LanguageConfig::Param::Chinese, &Entity_LanguageConfig::Param::English,
          &Entity_LanguageConfig::Param::ChineseTraditional,
          &Entity_LanguageConfig::Param::Japanese, &Entity_LanguageConfig::Param::Korean,
          &Entity_LanguageConfig::Param::Russian, &Entity_LanguageConfig::Param::German}) {
      EXPECT_FALSE((row.*column).empty());
      // The purchase question carries the price.
      if (row.ID == "24") {
        EXPECT_NE((row.*column).find("{0}"), std::string::npos);
      }
    }
  }
  DeviceLanguage::Set("ja_JP.UTF-8");
  LanguageManager::Instance().Init();
  for (std::int32_t key : {23, 24, 35})
    EXPECT_TRUE(LanguageManager::Instance().LanguageSetUIText(key));
}

TEST_F(ContentTablesTest, EveryLevelOfTheTableHasAName) {
  ASSERT_TRUE(ConfigController::Instance().Init());
  DeviceLanguage::Set("de_DE.UTF-8");
  LanguageManager::Instance().Init();
  // CheckpointConfig outlives LanguageManager::Init, which drops only the text table.
  for (const auto& level : ConfigController::Instance().CheckpointConfig->param) {
    SCOPED_TRACE(level.ID);
    EXPECT_TRUE(
        LanguageManager::Instance().LanguageSetUIText("LevelName" + std::to_string(level.ID)));
  }
}

}  // namespace
