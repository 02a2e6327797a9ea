/*
 * Covers how the saved records load, get repaired and go back to the store. Data<T>::Instance
 * loads a record on first use from encrypted JSON in PlayerPrefs, or starts from defaults; Save
 * writes it back, and Reset forgets the live object so the next Instance call loads again. Records
 * that cannot be read fall back to defaults and values out of range are corrected, with the raw
 * text kept under the key plus ".bad". Tests put a value in the store first and ask for the record
 * afterwards, since a live record does not look at the store again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/Cipher.h"
#include "data/Options.h"
#include "data/RecordJson.h"
#include "platform/render/Material.h"
#include "tests/data/DataTest.h"

namespace {

using datatest::DataTest;

/// The goods record of a first run, as its stored plain text must read.
constexpr const char* kFreshGoods =
    R"({"Money":0,"colorSettings":[{"id":0,"_Glossiness":0.2,"_Metallic":0.0,)"
    R"("color":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"picture":1}],"colorSettingCount":0,)"
    R"("skinChanging":0})";

class RecordTest : public DataTest {
 protected:
  /// Stores `plain` under `key` the way the game does.
  void Store(const std::string& key, const std::string& plain) {
    Prefs().SetString(key, *Tool::Dense(plain));
  }
  /// The plain text stored under `key` in the store file on disk.
  std::optional<std::string> StoredOnDisk(const std::string& key) {
    // A second PlayerPrefs reads the file anew, so a value that was only set in the running
    // service and not written is not found.
    engine::PlayerPrefs fromDisk(Runtime());
    if (!fromDisk.HasKey(key)) return std::nullopt;
    return Tool::Decrypt(fromDisk.GetString(key));
  }
  /// Saves the live record of T, forgets it and loads it again from the store.
  template <class T>
  T& SaveAndReload() {
    Data<T>::Instance().Save();
    // References to the record taken before this point are stale afterwards; use the one returned.
    Data<T>::Reset();
    return Data<T>::Instance();
  }
};

TEST_F(RecordTest, FloatsAreWrittenInTheirShortestForm) {
  // A float widened to double would print its rounding error, as 0.20000000298023224 for 0.2f. The
  // expected text is the shortest that still reads back as the same float, which takes eight
  // digits for a third.
  const std::pair<float, const char*> cases[] = {
      {0.2f, "0.2"},
      {0.0f, "0.0"},
      {1.0f, "1.0"},
      {0.1f, "0.1"},
      {0.75f, "0.75"},
      {100.0f, "100.0"},
      {1.0f / 3.0f, "0.33333334"},
      {-2.5f, "-2.5"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    const std::string dumped = RecordJson::Float(value).dump();
    EXPECT_EQ(dumped, text);
    EXPECT_EQ(RecordJson::Json::parse(dumped).get<float>(), value);
  }
}

TEST_F(RecordTest, FirstRunGivesDefaultsAndStoresNothing) {
  const SetUpData& setUp = Data<SetUpData>::Instance();
  EXPECT_FALSE(setUp.YingYue);
  EXPECT_FALSE(setUp.YingXiao);
  EXPECT_TRUE(setUp.YaoGan);
  const CheckpointData& checkpoint = Data<CheckpointData>::Instance();
  EXPECT_EQ(checkpoint.checkpoint_int, 1);
  EXPECT_FALSE(checkpoint.checkpoints);
  const SignInData& signIn = Data<SignInData>::Instance();
  EXPECT_EQ(signIn.BonusDays, 0);
  EXPECT_EQ(signIn.GameLoginTime, 0);
  // Nothing chosen: the window opens at its default size, the device's language is used.
  const Options& options = Data<Options>::Instance();
  EXPECT_EQ(options.windowWidth, 0);
  EXPECT_FALSE(options.fullscreen);
  EXPECT_EQ(options.language, "");
  EXPECT_TRUE(options.antiAliasing) << "smooth edges unless switched off";

  // Asking for a record must not write it: neither a key nor the store file appears before the
  // first Save.
  EXPECT_FALSE(Prefs().HasKey("SetUp"));
  EXPECT_FALSE(Prefs().HasKey("Options"));
  EXPECT_FALSE(std::filesystem::exists(userData_.Path() / "prefs.json"));
  // Listed in the order of first use, once each.
  const auto& datas = DataManager::Instance().datas();
  // The four records were first used in the order SetUp, Checkpoint, SignIn, Options, so SignIn
  // sits at index 2.
  ASSERT_EQ(datas.size(), 4u);
  EXPECT_EQ(datas[0].get(), Data<SetUpData>::m_Instance.get());
  EXPECT_EQ(datas[2].get(), Data<SignInData>::m_Instance.get());
  EXPECT_EQ(&Data<SetUpData>::Instance(), &setUp);
  EXPECT_EQ(DataManager::Instance().datas().size(), 4u);
}

TEST_F(RecordTest, FreshGoodsRecordIsStoredAsTheDocumentedText) {
  // The loader has to be registered before the material is loaded. The file's values differ from
  // those of the first style, so the checks below show that the style was applied.
  engine::RegisterMaterialLoader();
  WriteResource("Materials/dfff.material.json",
                R"({"color": [0.1, 0.2, 0.3, 1], "_Glossiness": 0.9, "_Metallic": 1})");
  GoodsData& goods = Data<GoodsData>::Instance();
  goods.Initial();
  // The second call must add nothing; kFreshGoods holds exactly one style.
  goods.Initial();
  // The logged flag is "false" with the material present and "true" in the next test, where it is
  // missing.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "false"));
  // The first style went onto the shared ball material.
  auto material = Runtime().GetResources().Load<engine::Material>("Materials/dfff");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->color, glm::vec4(1.0f));
  EXPECT_EQ(material->glossiness, 0.2f);
  EXPECT_EQ(material->metallic, 0.0f);

  goods.Save();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, kFreshGoods));
  EXPECT_EQ(StoredOnDisk("Goods"), kFreshGoods);
}

TEST_F(RecordTest, GoodsInitialWithoutTheMaterialStillMakesTheStyle) {
  GoodsData& goods = Data<GoodsData>::Instance();
  goods.Initial();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "true"));
  ASSERT_TRUE(goods.colorSettings);
  ASSERT_EQ(goods.colorSettings->size(), 1u);
  EXPECT_EQ(goods.colorSettings->front().picture, 1);
}

TEST_F(RecordTest, CheckpointInitialBuildsTheLevelListOnce) {
  // Initial builds as many levels as this says, so it has to be set first.
  GameController::CheckpointZong = 5;
  CheckpointData& data = Data<CheckpointData>::Instance();
  data.Initial();
  ASSERT_TRUE(data.checkpoints);
  ASSERT_EQ(data.checkpoints->size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto& checkpoint = (*data.checkpoints)[std::size_t(i)];
    EXPECT_EQ(checkpoint.id, i);
    EXPECT_EQ(checkpoint.Grade, 0);
    // State 0 is locked, 1 is playable and 2 is completed; a new game opens only the first level.
    EXPECT_EQ(checkpoint.State, i == 0 ? 1 : 0);
  }
  (*data.checkpoints)[1].State = 2;
  data.Initial();
  EXPECT_EQ(data.checkpoints->size(), 5u);
  EXPECT_EQ((*data.checkpoints)[1].State, 2);
}

// Pages look levels up by id; a damaged list may hold an id twice, and every page must agree on
// which entry counts: the first, the one KeepInRange keeps.
TEST_F(RecordTest, CheckpointFindTakesTheFirstEntryOfAnId) {
  CheckpointData& data = Data<CheckpointData>::Instance();
  EXPECT_EQ(data.Find(0), nullptr) << "no list yet";
  data.checkpoints.emplace();
  // Index and id differ here: entry 0 has id 1, and reading by position would give Find(0) the
  // grade 3 instead of 1.
  for (auto [id, grade] : {std::pair{1, 3}, {0, 1}, {1, 2}}) {
    CheckpointData::Checkpoint& entry = data.checkpoints->emplace_back(id);
    entry.Grade = grade;
  }
  ASSERT_NE(data.Find(1), nullptr);
  EXPECT_EQ(data.Find(1)->Grade, 3);
  EXPECT_EQ(data.Find(0)->Grade, 1);
  EXPECT_EQ(data.Find(2), nullptr);
  data.KeepInRange();
  EXPECT_EQ(data.Find(1)->Grade, 3) << "the entry KeepInRange keeps is the one found";
}

// A stored list from a version with fewer levels gains the levels it lacks and loses nothing.
TEST_F(RecordTest, CheckpointInitialCompletesAShorterStoredList) {
  struct Case {
    const char* name;
    const char* stored;
    std::vector<int> states;  // expected State per level id, 5 levels
  };
  // The first added level opens only when every stored one is completed. With three completed
  // levels, id 3 gets State 1 and id 4 stays 0; with id 1 still at State 1, both added levels stay
  // 0. The empty list fits the same rule: id 0 opens.
  const Case cases[] = {
      {"all stored levels completed: the first new one opens",
       R"([{"id":0,"Grade":3,"State":2},{"id":1,"Grade":1,"State":2},{"id":2,"Grade":2,"State":2}])",
       {2, 2, 2, 1, 0}},
      {"a stored level still playable: the new ones stay locked",
       R"([{"id":0,"Grade":3,"State":2},{"id":1,"Grade":0,"State":1},{"id":2,"Grade":0,"State":0}])",
       {2, 1, 0, 0, 0}},
      {"an empty list is completed like a first run", "[]", {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data<CheckpointData>::Reset();
    GameController::CheckpointZong = 5;
    Store("Checkpoint", std::string(R"({"checkpoint_int":3,"checkpoints":)") + c.stored + "}");
    CheckpointData& data = Data<CheckpointData>::Instance();
    // A copy, because Initial extends the list itself; a reference would compare the result with
    // itself.
    const auto before = *data.checkpoints;
    data.Initial();
    EXPECT_EQ(data.checkpoint_int, 3);
    ASSERT_EQ(data.checkpoints->size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const auto& checkpoint = (*data.checkpoints)[i];
      EXPECT_EQ(checkpoint.id, int(i));
      EXPECT_EQ(checkpoint.State, c.states[i]);
      EXPECT_EQ(checkpoint.Grade, i < before.size() ? before[i].Grade : 0) << "grades kept";
    }
  }
}

TEST_F(RecordTest, ReadingKeepsDefaultsForMissingKeysAndAcceptsAnyNumberForm) {
  // Keys the record does not know are ignored, and a float field may be written as 5e-1 or as the
  // integer 1.
  Store("Goods", R"({"Money":12,"colorSettings":[{"id":3,"_Glossiness":5e-1,"_Metallic":1,)"
                 R"("color":{"r":0.25,"a":0},"extra":true}],"unknown":[1,2]})");
  Store("SetUp", R"({"YaoGan":false})");
  const GoodsData& goods = Data<GoodsData>::Instance();
  EXPECT_EQ(goods.Money, 12);
  EXPECT_EQ(goods.skinChanging, 0);
  ASSERT_TRUE(goods.colorSettings);
  ASSERT_EQ(goods.colorSettings->size(), 1u);
  const auto& style = goods.colorSettings->front();
  EXPECT_EQ(style.id, 3);
  EXPECT_EQ(style._Glossiness, 0.5f);
  EXPECT_EQ(style._Metallic, 1.0f);
  // Missing colour parts read as 0, not as the 1.0 of the default white.
  EXPECT_EQ(style.color, glm::vec4(0.25f, 0.0f, 0.0f, 0.0f));
  const SetUpData& setUp = Data<SetUpData>::Instance();
  EXPECT_FALSE(setUp.YingYue);
  EXPECT_FALSE(setUp.YaoGan);
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
}

TEST_F(RecordTest, GarbageStoredValueStartsFromDefaultsAndIsKept) {
  // Forty bytes pad to 48, so this is valid Base64 with whole blocks and can only fail at
  // decryption.
  const std::string otherKeyCipher =
      Tool::ToBase64(Tool::Dense(std::vector<std::uint8_t>(40, 'x'), std::string(32, 'k')));
  struct Case {
    const char* name;
    std::string stored;
  };
  // The cases fail at successive stages: Base64, decryption, parsing, the outer shape, a field's
  // type. The last shows that 1.5 is refused for a whole number rather than cut to 1.
  const Case cases[] = {
      {"not Base64", "@@not base64@@"},
      {"another key", otherKeyCipher},
      {"not JSON", *Tool::Dense("Money=5")},
      {"not an object", *Tool::Dense("[1,2]")},
      {"a field of the wrong type", *Tool::Dense(R"({"Money":"lots"})")},
      {"a fractional count", *Tool::Dense(R"({"Money":1.5})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data<GoodsData>::Reset();
    log_.Clear();
    Prefs().SetString("Goods", c.stored);
    // Removed so that the copy checked below comes from this case.
    Prefs().DeleteKey("Goods.bad");

    GoodsData& goods = Data<GoodsData>::Instance();
    EXPECT_EQ(goods.Money, 0);
    EXPECT_FALSE(goods.colorSettings);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "\"Goods\""));
    EXPECT_EQ(Prefs().GetString("Goods.bad"), c.stored);

    goods.Money = 9;
    goods.Save();
    engine::PlayerPrefs fromDisk(Runtime());
    EXPECT_EQ(fromDisk.GetString("Goods.bad"), c.stored);
    // Money is the first field, so it starts at index 1, right after the brace. If decryption
    // fails, value_or gives a text without it and the check fails.
    EXPECT_EQ(Tool::Decrypt(fromDisk.GetString("Goods")).value_or("").find("\"Money\":9"), 1u);
  }
}

TEST_F(RecordTest, OutOfRangeValuesAreBroughtIntoRangeAndTheRawValueKept) {
  struct Case {
    const char* name;
    const char* key;
    std::string stored;
  };
  // 2147483647 is the largest 32-bit int, so two such grades cannot be added in an int, and as an
  // id it lies far past the three levels. The third case goes beyond the float maximum of about
  // 3.4e38.
  const Case cases[] = {
      {"a level id beyond any level", "Checkpoint",
       R"({"checkpoint_int":1,"checkpoints":[{"id":0,"Grade":1,"State":2},)"
       R"({"id":2147483647,"Grade":3,"State":2}]})"},
      {"grades that overflow the star sum", "Checkpoint",
       R"({"checkpoint_int":1,"checkpoints":[{"id":0,"Grade":2147483647,"State":2},)"
       R"({"id":1,"Grade":2147483647,"State":7},{"id":1,"Grade":1,"State":2}]})"},
      {"a material value beyond the float range", "Goods",
       R"({"Money":250,"colorSettings":[{"id":0,"_Glossiness":1e39,"_Metallic":-3,)"
       R"("color":{"r":1e300,"g":0.5,"b":1,"a":1},"picture":1}],"colorSettingCount":0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data<CheckpointData>::Reset();
    Data<GoodsData>::Reset();
    GameController::CheckpointZong = 3;
    log_.Clear();
    Prefs().DeleteKey(std::string(c.key) + ".bad");
    Store(c.key, c.stored);
    const std::string raw = Prefs().GetString(c.key);

    // Both records are loaded in each case, but only the one named by the key is stored anew. In
    // the Goods case the progress is the repaired list saved by the case before.
    CheckpointData& progress = Data<CheckpointData>::Instance();
    progress.Initial();
    const GoodsData& goods = Data<GoodsData>::Instance();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "\"" + std::string(c.key) + "\""));
    EXPECT_EQ(Prefs().GetString(std::string(c.key) + ".bad"), raw);
    // Every level stays reachable and the star sum stays within three stars a level.
    ASSERT_EQ(progress.checkpoints->size(), 3u);
    // With grades of at most 3 on three levels the sum cannot pass 9. The entry with the
    // impossible id and the repeated id 1 are gone, and Initial has filled in the lacking levels.
    int stars = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const CheckpointData::Checkpoint& level = (*progress.checkpoints)[i];
      EXPECT_GE(level.Grade, 0);
      EXPECT_LE(level.Grade, 3);
      EXPECT_GE(level.State, 0);
      EXPECT_LE(level.State, 2);
      stars += level.Grade;
    }
    EXPECT_GE((*progress.checkpoints)[0].State, 1) << "level 1 is never locked";
    EXPECT_LE(stars, 9);
    if (std::string(c.key) == "Goods") {
      EXPECT_EQ(goods.Money, 250) << "the coins survive";
      const auto& style = goods.colorSettings->front();
      // 1e39 is cut to the upper bound 1, -3 is raised to 0, and the red part 1e300 also becomes
      // 1.
      EXPECT_EQ(style._Glossiness, 1.0f);
      EXPECT_EQ(style._Metallic, 0.0f);
      EXPECT_EQ(style.color, glm::vec4(1.0f, 0.5f, 1.0f, 1.0f));
    }
    // What is saved now reads back without complaint.
    SaveAndReload<GoodsData>();
    SaveAndReload<CheckpointData>();
    log_.Clear();
    Data<GoodsData>::Reset();
    Data<CheckpointData>::Reset();
    EXPECT_EQ(Data<GoodsData>::Instance().Money, std::string(c.key) == "Goods" ? 250 : 0);
    Data<CheckpointData>::Instance();
    EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
  }
}

TEST_F(RecordTest, FailedStoreWriteKeepsThePreviousStoredValue) {
  GoodsData& goods = Data<GoodsData>::Instance();
  goods.Money = 5;
  goods.Save();
  // A folder where the store file belongs: the write's final rename fails.
  const std::filesystem::path store = Prefs().FilePath();
  std::filesystem::remove(store);
  userData_.Write("prefs.json/blocker", "");
  log_.Clear();
  goods.Money = 9;
  goods.Save();
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
  // The failed write is undone in memory too: the running service still returns 5 although the
  // record holds 9.
  EXPECT_EQ(Tool::Decrypt(Prefs().GetString("Goods")).value_or("").find("\"Money\":5"), 1u);

  std::filesystem::remove_all(store);
  // Saving another record writes the whole store. The old file was removed, so the 5 found on disk
  // comes from memory, and the failed 9 has not come back with it.
  Data<CheckpointData>::Instance().Save();
  EXPECT_EQ(StoredOnDisk("Goods").value_or("").find("\"Money\":5"), 1u);
}

TEST_F(RecordTest, UnreadableOptionsStartFromTheirDefaultsAndAreKeptAside) {
  // Written under an older or foreign build: the window size is a text.
  const std::string stored = *Tool::Dense(R"({"windowWidth":"wide","language":"ru"})");
  Prefs().SetString("Options", stored);
  const Options& options = Data<Options>::Instance();
  // One unusable field rejects the whole record: language was stored as "ru" and still reads as
  // empty.
  EXPECT_EQ(options.windowWidth, 0);
  EXPECT_EQ(options.language, "");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "\"Options\""));
  EXPECT_EQ(Prefs().GetString("Options.bad"), stored);

  // A size no display has would keep the window from opening: it reads as none.
  Data<Options>::Reset();
  Prefs().SetString("Options", *Tool::Dense(R"({"windowWidth":2147483647,"windowHeight":900})"));
  // Width and height stand or fall together; 900 alone would be usable but is dropped with the
  // width.
  EXPECT_EQ(Data<Options>::Instance().windowWidth, 0);
  EXPECT_EQ(Data<Options>::Instance().windowHeight, 0);
}

TEST_F(RecordTest, GarbageStoreFileStartsEveryRecordFromDefaults) {
  // Written before the first record is asked for, so that the broken JSON is what gets loaded.
  userData_.Write("prefs.json", "{\"Goods\": \"unterminated");
  const GoodsData& goods = Data<GoodsData>::Instance();
  EXPECT_EQ(goods.Money, 0);
  EXPECT_FALSE(goods.colorSettings);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "unreadable"));
}

// Each block sets fields to values other than their defaults, saves, reloads and compares, so a
// field left out of reading or writing shows up.
TEST_F(RecordTest, EveryRecordReadsBackWhatItSaved) {
  {
    SCOPED_TRACE("CheckpointData");
    GameController::CheckpointZong = 3;
    CheckpointData& data = Data<CheckpointData>::Instance();
    data.Initial();
    data.checkpoint_int = 2;
    (*data.checkpoints)[0] = CheckpointData::Checkpoint(0);
    (*data.checkpoints)[0].Grade = 3;
    (*data.checkpoints)[0].State = 2;
    (*data.checkpoints)[1].State = 1;
    const CheckpointData& loaded = SaveAndReload<CheckpointData>();
    EXPECT_EQ(loaded.checkpoint_int, 2);
    ASSERT_TRUE(loaded.checkpoints);
    ASSERT_EQ(loaded.checkpoints->size(), 3u);
    EXPECT_EQ((*loaded.checkpoints)[0].Grade, 3);
    EXPECT_EQ((*loaded.checkpoints)[0].State, 2);
    EXPECT_EQ((*loaded.checkpoints)[1].State, 1);
    EXPECT_EQ((*loaded.checkpoints)[2].id, 2);
    EXPECT_EQ((*loaded.checkpoints)[2].State, 0);
  }
  {
    SCOPED_TRACE("GoodsData");
    GoodsData& data = Data<GoodsData>::Instance();
    data.Initial();
    data.Money = 1234;
    data.colorSettingCount = 1;
    data.skinChanging = 1;
    // 0.1, 0.7, 0.35 and a third have no exact binary form, so the exact comparison after loading
    // proves that the written text loses nothing.
    data.colorSettings->emplace_back(1, 0.35f, 0.9f, glm::vec4(0.1f, 0.7f, 1.0f / 3.0f, 1.0f), 4);
    const GoodsData& loaded = SaveAndReload<GoodsData>();
    EXPECT_EQ(loaded.Money, 1234);
    EXPECT_EQ(loaded.colorSettingCount, 1);
    EXPECT_EQ(loaded.skinChanging, 1);
    ASSERT_TRUE(loaded.colorSettings);
    ASSERT_EQ(loaded.colorSettings->size(), 2u);
    const auto& style = (*loaded.colorSettings)[1];
    EXPECT_EQ(style.id, 1);
    EXPECT_EQ(style._Glossiness, 0.35f);
    EXPECT_EQ(style._Metallic, 0.9f);
    EXPECT_EQ(style.color, glm::vec4(0.1f, 0.7f, 1.0f / 3.0f, 1.0f));
    EXPECT_EQ(style.picture, 4);
  }
  {
    SCOPED_TRACE("SetUpData");
    SetUpData& data = Data<SetUpData>::Instance();
    data.YingYue = true;
    data.YingXiao = true;
    data.YaoGan = false;
    const SetUpData& loaded = SaveAndReload<SetUpData>();
    EXPECT_TRUE(loaded.YingYue);
    EXPECT_TRUE(loaded.YingXiao);
    EXPECT_FALSE(loaded.YaoGan);
    // Pins the names, order and value forms of the stored text, not just the round trip; a renamed
    // or moved field would fail here.
    EXPECT_EQ(StoredOnDisk("SetUp"), R"({"YingYue":true,"YingXiao":true,"YaoGan":false})");
  }
  {
    SCOPED_TRACE("Options");
    Options& data = Data<Options>::Instance();
    data.windowWidth = 1600;
    data.windowHeight = 900;
    data.fullscreen = true;
    data.language = "zh-Hant";
    data.antiAliasing = false;
    const Options& loaded = SaveAndReload<Options>();
    EXPECT_EQ(loaded.windowWidth, 1600);
    EXPECT_EQ(loaded.windowHeight, 900);
    EXPECT_TRUE(loaded.fullscreen);
    EXPECT_EQ(loaded.language, "zh-Hant");
    EXPECT_FALSE(loaded.antiAliasing);
    // Its own key; the given records keep theirs exactly.
    EXPECT_EQ(StoredOnDisk("Options"),
              R"({"windowWidth":1600,"windowHeight":900,"fullscreen":true,"language":"zh-Hant",)"
              R"("antiAliasing":false})");
  }
  {
    SCOPED_TRACE("SignInData");
    SignInData& data = Data<SignInData>::Instance();
    data.BonusDays = 6;
    data.GameLoginTime = 1767225600;
    const SignInData& loaded = SaveAndReload<SignInData>();
    EXPECT_EQ(loaded.BonusDays, 6);
    EXPECT_EQ(loaded.GameLoginTime, 1767225600);
    EXPECT_EQ(StoredOnDisk("SignIn"), R"({"BonusDays":6,"GameLoginTime":1767225600})");
  }
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
