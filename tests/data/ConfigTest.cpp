/*
 * Covers the path from encrypted table files to the texts on screen. ConfigController::Init
 * decrypts and parses four tables, LanguageManager::Init picks one language column from the text
 * table and then drops that table, and the Language behaviour writes the texts into the scene. The
 * fixture writes small encrypted tables for this, and its Start runs the steps in the order they
 * need: tables, language, texts. The rest checks the choice of language, placeholder filling and
 * the errors for unusable tables.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/Cipher.h"
#include "data/DataTypes.h"
#include "data/Language.h"
#include "data/Options.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/data/DataTest.h"

namespace {

using datatest::DataTest;
using Param = Entity_LanguageConfig::Param;

// The second row has no Info, which must read as an empty text instead of failing the table.
constexpr const char* kAudio = R"({"param":[{"ID":0,"Info":"start","Name":"BeiJing0","Size":0.5},)"
                               R"({"ID":1,"Name":"Button","Size":1}]})";
// ID 2 appears twice with different coins, so a lookup shows which row it took.
constexpr const char* kLevels =
    R"({"param":[{"ID":1,"TotalCoins":5,"Route":"","Star3":30,"Star2":45,"Star1":60,)"
    R"("Star0":90,"Reward":20},{"ID":2,"TotalCoins":8},{"ID":2,"TotalCoins":99}]})";
// IDs are texts, so numbers and names can share the column. The "Title" row fills only two
// languages, which leaves Korean for the missing-column case.
constexpr const char* kTexts =
    R"({"param":[{"ID":"35","Chinese":"暂无视频","English":"No video yet",)"
    R"("ChineseTraditional":"暫無視頻","Japanese":"動画はまだありません","Korean":"아직 영상이 없습니다",)"
    R"("Russian":"Видео пока нет","German":"Noch kein Video"},)"
    R"({"ID":"Title","English":"Rollaway","German":"Rollaway!"}]})";
constexpr const char* kPictures = R"({"param":[{"ID":0,"Name":"none","Route":"-1"}]})";

class ConfigTest : public DataTest {
 protected:
  void WriteTable(const std::string& name, const std::string& json) {
    WriteResource("ConfigAsset/" + name + ".txt", *Tool::Dense(json));
  }
  void WriteAllTables() {
    WriteTable("AudioConfig", kAudio);
    WriteTable("CheckpointConfig", kLevels);
    WriteTable("LanguageConfig", kTexts);
    WriteTable("PictureConfig", kPictures);
  }
  /// Loads the tables and the texts of `language`.
  void Start(const std::string& language) {
    WriteAllTables();
    // A fatal assertion inside a helper leaves only the helper: the test body would go on after a
    // failed Init.
    ASSERT_TRUE(ConfigController::Instance().Init());
    DeviceLanguage::Set(language);
    LanguageManager::Instance().Init();
  }
};

TEST_F(ConfigTest, InitLoadsTheTablesInFileOrder) {
  WriteAllTables();
  ConfigController& config = ConfigController::Instance();
  ASSERT_TRUE(config.Init());
  ASSERT_EQ(config.AudioConfig->param.size(), 2u);
  EXPECT_EQ(config.AudioConfig->param[0].Name, "BeiJing0");
  EXPECT_EQ(config.AudioConfig->param[0].Size, 0.5);
  EXPECT_EQ(config.AudioConfig->param[1].Info, "");
  EXPECT_EQ(config.AudioConfig->param[1].Size, 1.0);
  EXPECT_EQ(config.PictureConfig->param.at(0).Route, "-1");
  ASSERT_TRUE(config.LanguageConfig);

  const auto& levels = config.CheckpointConfig->param;
  const auto* first = FindRow(levels, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Star0, 90);
  EXPECT_EQ(first->Reward, 20);
  // The first of two rows with one ID wins; an ID past the last level finds nothing.
  EXPECT_EQ(FindRow(levels, 2)->TotalCoins, 8);
  EXPECT_EQ(FindRow(levels, 3), nullptr);
}

TEST_F(ConfigTest, UnusableTableFailsInitNamingTheResource) {
  struct Case {
    const char* name;
    const char* table;
    const char* text;  // nullptr: no file at all
    const char* reason;
  };
  const Case cases[] = {
      {"missing", "CheckpointConfig", nullptr, "is missing"},
      {"not cipher text", "PictureConfig", "plain text", "does not decrypt"},
      {"not JSON", "AudioConfig", "{\"param\":[", "is not a valid table"},
      {"wrong column type", "LanguageConfig", R"({"param":[{"ID":35}]})", "is not a valid table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with four good tables and spoils one, so the error can only come from that
    // table. The reset and the cleared log keep an earlier case from satisfying the checks.
    ConfigController::ResetForTests();
    log_.Clear();
    WriteAllTables();
    const std::string file = "resources/ConfigAsset/" + std::string(c.table) + ".txt";
    // Only the "does not decrypt" case is written raw. The other texts are encrypted, so that
    // loading gets past decryption and fails at parsing or at the column type.
    if (!c.text)
      std::filesystem::remove(content_.Path() / file);
    else if (std::string(c.reason) == "does not decrypt")
      content_.Write(file, c.text);
    else
      content_.Write(file, *Tool::Dense(c.text));

    EXPECT_FALSE(ConfigController::Instance().Init());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "\"ConfigAsset/" + std::string(c.table) + "\" " + c.reason));
  }
}

TEST_F(ConfigTest, DeviceLanguageChoosesTheColumn) {
  // A script tag outranks the region: zh-Hant-CN is traditional and zh-Hans-HK simplified. Without
  // a script, TW and HK mean traditional, while the other Chinese codes here mean simplified.
  // Letter case and the separator do not matter, and a language without a column falls back to
  // English.
  const std::pair<const char*, LanguageManager::Column> cases[] = {
      {"fr_FR.UTF-8", &Param::English},
      {"en_US", &Param::English},
      {"C", &Param::English},
      {"", &Param::English},
      {"ja_JP.UTF-8", &Param::Japanese},
      {"ko", &Param::Korean},
      {"ru_RU", &Param::Russian},
      {"de-AT", &Param::German},
      {"zh_TW.UTF-8", &Param::ChineseTraditional},
      {"zh-Hant", &Param::ChineseTraditional},
      {"zh_HK", &Param::ChineseTraditional},
      {"zh-Hant-CN", &Param::ChineseTraditional},
      {"zh_CN.UTF-8", &Param::Chinese},
      {"zh-Hans-HK", &Param::Chinese},
      {"zh", &Param::Chinese},
      {"ZH_sg", &Param::Chinese},
  };
  for (const auto& [language, column] : cases) {
    SCOPED_TRACE(language);
    EXPECT_TRUE(LanguageManager::ColumnOf(language) == column);
  }
}

TEST_F(ConfigTest, TextsOfTheDeviceLanguage) {
  Start("fr_FR.UTF-8");
  LanguageManager& language = LanguageManager::Instance();
  EXPECT_EQ(language.LanguageSetUIText(35), "No video yet");
  EXPECT_EQ(language.LanguageSetUIText(35), language.LanguageSetUIText("35"));
  EXPECT_TRUE(language.Language_bool("Title"));
  EXPECT_FALSE(language.Language_bool("24"));
  // An unknown key gives no text at all, unlike a known row whose column is missing, which gives
  // an empty one.
  EXPECT_EQ(language.LanguageSetUIText(24), std::nullopt);
  // The text table is dropped; the others stay.
  ConfigController& config = ConfigController::Instance();
  EXPECT_FALSE(config.LanguageConfig);
  EXPECT_TRUE(config.AudioConfig && config.CheckpointConfig && config.PictureConfig);
}

TEST_F(ConfigTest, LangOptionWinsOverTheChosenLanguageWhichWinsOverTheDevice) {
  struct Case {
    const char* name;
    const char* lang;  // --lang; none: not given
    const char* chosen;
    const char* expected;
  };
  const Case cases[] = {
      {"--lang given", "ja", "ru", "動画はまだありません"},
      {"chosen on the settings page", nullptr, "ru", "Видео пока нет"},
      {"nothing chosen", nullptr, "", "Noch kein Video"},
  };
  const char* saved = std::getenv("LC_ALL");
  // Copied at once, because the setenv below may invalidate the pointer from getenv.
  const std::string savedLocale = saved ? saved : "";
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the --lang value of the case before; without that, "ja" would win in the later cases
    // as well.
    ResetDataStateForTests();
    WriteAllTables();
    ASSERT_TRUE(ConfigController::Instance().Init());
    if (c.lang) DeviceLanguage::Set(c.lang);
    Options::Instance().language = c.chosen;
    LanguageManager::Instance().Init();
    EXPECT_EQ(LanguageManager::Instance().LanguageSetUIText(35), c.expected);
  }
  // The environment belongs to the whole process, so later tests would otherwise run with the
  // German locale.
  if (saved)
    setenv("LC_ALL", savedLocale.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

TEST_F(ConfigTest, FormatFillsNumberedPlaceholders) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A placeholder is a brace, an index that has an argument and a closing brace; anything else
  // stays as written. "{0}}" therefore gives "50}", and an index too large for a 64-bit integer is
  // left alone rather than failing.
  const Case cases[] = {
      {"Buy for {0} coins?", "Buy for 50 coins?"},
      {"确定花费{0}金币购买吗？", "确定花费50金币购买吗？"},
      {"{0}/{0}", "50/50"},
      {"{1} then {0}", "two then 50"},
      {"no placeholder", "no placeholder"},
      {"{2} has no argument", "{2} has no argument"},
      {"{x} {} { {0", "{x} {} { {0"},
      {"{0}}", "50}"},
      {"{-1} {99999999999999999999}", "{-1} {99999999999999999999}"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LanguageManager::Format(c.text, {"50", "two"}), c.expected);
  }
}

TEST_F(ConfigTest, MissingColumnGivesAnEmptyText) {
  Start("ko_KR");
  EXPECT_EQ(LanguageManager::Instance().LanguageSetUIText("35"), "아직 영상이 없습니다");
  EXPECT_EQ(LanguageManager::Instance().LanguageSetUIText("Title"), "");
}

// The name of an object is its text key. "Other" has no row and keeps its text, but the search
// still goes on to its child "35".
TEST_F(ConfigTest, LanguageBehaviourLocalisesTheActiveTreeOnStart) {
  Start("de_DE.UTF-8");
  engine::Scene& scene = Scene();
  engine::GameObject& page = scene.CreateObject("Page");
  engine::GameObject& title = scene.CreateObject("Title", &page);
  engine::GameObject& other = scene.CreateObject("Other", &page);
  engine::GameObject& hidden = scene.CreateObject("35", &page);
  engine::GameObject& nested = scene.CreateObject("35", &other);
  for (engine::GameObject* object : {&title, &other, &hidden, &nested})
    object->AddComponent<engine::Text>().SetText("template");
  // Must be inactive before the first frame, since that is when the behaviour runs.
  hidden.SetActive(false);
  // Added by name, as a template does.
  RegisterDataTypes();
  ASSERT_TRUE(dynamic_cast<Language*>(page.AddComponent("Language")));

  Frames(1);
  EXPECT_EQ(title.GetComponent<engine::Text>()->GetText(), "Rollaway!");
  EXPECT_EQ(other.GetComponent<engine::Text>()->GetText(), "template");
  EXPECT_EQ(nested.GetComponent<engine::Text>()->GetText(), "Noch kein Video");
  EXPECT_EQ(hidden.GetComponent<engine::Text>()->GetText(), "template");

  // Only once: a text written later, or an element shown later, is left alone.
  title.GetComponent<engine::Text>()->SetText("written by code");
  hidden.SetActive(true);
  Frames(1);
  EXPECT_EQ(title.GetComponent<engine::Text>()->GetText(), "written by code");
  EXPECT_EQ(hidden.GetComponent<engine::Text>()->GetText(), "template");
}

}  // namespace
