/*
 * Runs the game's startup against small tables and checks what it leaves behind: the UI root, the
 * level holder, the main menu, the live data records and the level count. The fixture writes all
 * content first; adding a `GameController` then sets everything off. Further tests cover saving on
 * pause and the halt when a configuration table is bad. Stored records are encrypted, so they are
 * read back through `Stored`, which decrypts them.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Cipher.h"
#include "data/ConfigController.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "data/SetUpData.h"
#include "framework/ViewRegistry.h"
#include "framework/startup/GameController.h"
#include "level/CheckpointView.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/app/GameTest.h"

namespace {

using apptest::Hooks;

/// Rides on the level holder to show which hooks its Views hear.
class HolderProbeView : public BaseActivity {
 protected:
  // These entries carry no View name, unlike those of the recording pages, so the expected list in
  // the test is made of bare hook names.
  void OnCreated() override { Hooks().push_back("OnCreated"); }
  void OnEnabled() override { Hooks().push_back("OnEnabled"); }
  void OnStarted() override { Hooks().push_back("OnStarted"); }
  void OnDisabled() override { Hooks().push_back("OnDisabled"); }
  void OnDestroyed() override { Hooks().push_back("OnDestroyed"); }
};
class HolderProbeEntity : public engine::Behaviour {};

/// The game's start scene on the game's system and main menu templates and small tables.
class StartupTest : public apptest::GameTest {
 protected:
  StartupTest() {
    // Both registrations have to be in place before `Start`, which creates the holder from the
    // template below.
    engine::ComponentRegistry::Register<HolderProbeEntity>("HolderProbeEntity");
    ViewRegistry::RegisterView<HolderProbeView>("HolderProbeView", "BaseActivity");
    WriteTables();
    CopyGameTemplate("Prefabs/System/UI");
    CopyGameTemplate("Prefabs/UI/MainUI");
    // The holder carries two Entities, so it gets the game's own `CheckpointView` and the probe
    // side by side.
    WriteResource("Prefabs/System/Checkpoint.prefab.json", R"({
      "name": "Checkpoint",
      "components": [{ "type": "CheckpointEntity" }, { "type": "HolderProbeEntity" }]
    })");
  }

  // The tests check `Started()` right after this without running a frame, so the startup has to
  // finish within `AddComponent`.
  GameController& Start() {
    return Scene().CreateObject("GameController").AddComponent<GameController>();
  }
  /// The plain JSON stored under `key`, or "" when nothing is.
  std::string Stored(const std::string& key) {
    auto& prefs = Runtime().Service<engine::PlayerPrefs>();
    if (!prefs.HasKey(key)) return "";
    // The marker keeps a value that fails to decrypt apart from a missing key, which gives "".
    return Tool::Decrypt(prefs.GetString(key)).value_or("undecryptable");
  }
};

TEST_F(StartupTest, StartUpBuildsTheRootsAndShowsTheMainMenu) {
  GameController& controller = Start();
  ASSERT_TRUE(controller.Started());

  engine::GameObject* uiRoot = GameController::roots[0].Get();
  engine::GameObject* holder = GameController::roots[1].Get();
  ASSERT_TRUE(uiRoot && holder);
  EXPECT_EQ(uiRoot->Name(), "UI(Clone)");
  EXPECT_EQ(holder->Name(), "Checkpoint(Clone)");
  EXPECT_EQ(holder->Parent(), &controller.GetGameObject());
  // The holder exists after the startup but is inactive until a level needs it.
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_NE(BaseActivity::GetClassObject<CheckpointView>(holder), nullptr);
  // The probe goes through its whole creation, `OnStarted` included, before the holder is switched
  // off. `OnDestroyed` is absent because the holder lives on.
  EXPECT_EQ(Hooks(),
            (std::vector<std::string>{"OnCreated", "OnEnabled", "OnStarted", "OnDisabled"}));

  // The main menu is the only page in the list, so entry 0 can be taken as the menu.
  ASSERT_EQ(BaseActivityUI::UI.size(), 1u);
  engine::GameObject* menu = BaseActivityUI::UI[0]._pageObject.Get();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Name(), "MainUI(Clone)");
  EXPECT_EQ(BaseActivityUI::LayerOf(*menu), BaseActivityUI::UIType::BaseRoot);
  EXPECT_TRUE(menu->ActiveInHierarchy());
}

TEST_F(StartupTest, ServicesStartInTheirOrder) {
  ASSERT_TRUE(Start().Started());
  // The audio service reads the settings record before the goods record is initialised.
  const auto& live = DataManager::Instance().datas();
  ASSERT_EQ(live.size(), 2u);
  // Compares addresses: the list has to hold the very record that `Data<SetUpData>` hands out, not
  // an equal copy.
  EXPECT_EQ(live[0].get(), Data<SetUpData>::m_Instance.get());
  EXPECT_EQ(live[1].get(), Data<GoodsData>::m_Instance.get());
  EXPECT_TRUE(Data<GoodsData>::Instance().colorSettings.has_value());
  // The texts come last, from the loaded table, which is then dropped.
  EXPECT_EQ(LanguageManager::Instance().LanguageSetUIText(35), "No video yet");
  // Only the language table is dropped; the audio table checked next stays loaded.
  EXPECT_EQ(ConfigController::Instance().LanguageConfig, nullptr);
  EXPECT_NE(ConfigController::Instance().AudioConfig, nullptr);
}

TEST_F(StartupTest, PausingWritesEveryLiveRecordEachTimeAndResumingNothing) {
  ASSERT_TRUE(Start().Started());
  // The full text of an untouched settings record. It is compared with the stored value and also
  // counted in the log, so a change to the record's fields or defaults has to be made here too.
  const std::string settings = R"({"YingYue":false,"YingXiao":false,"YaoGan":true})";

  Runtime().NotifyApplicationPause(true);
  EXPECT_EQ(Stored("SetUp"), settings);
  EXPECT_NE(Stored("Goods").find(R"("Money":0)"), std::string::npos);
  // Changes the record between two pauses: the stored amount goes from 0 to 7, which shows that
  // the second pause writes again.
  Data<GoodsData>::Instance().Money = 7;
  Runtime().NotifyApplicationPause(true);
  EXPECT_NE(Stored("Goods").find(R"("Money":7)"), std::string::npos);
  // Each pause logs the settings once, so two pauses make two lines.
  EXPECT_EQ(log_.Count(engine::LogLevel::Info, settings), 2);

  // 9 is set but never saved: after the resume the store still holds 7 and the log count is still
  // 2.
  Data<GoodsData>::Instance().Money = 9;
  Runtime().NotifyApplicationPause(false);
  EXPECT_NE(Stored("Goods").find(R"("Money":7)"), std::string::npos);
  EXPECT_EQ(log_.Count(engine::LogLevel::Info, settings), 2);
  // Records nobody used in this run keep their stored value: here, none.
  EXPECT_EQ(Stored("Checkpoint"), "");
  EXPECT_EQ(Stored("SignIn"), "");
}

/// A configuration table that is missing, or there but not a table of the data key.
struct BadTable {
  const char* table;
  bool missing;
};

class BadTableTest : public StartupTest, public ::testing::WithParamInterface<BadTable> {};

// The fixture has already written four good tables; the test spoils one of them before starting,
// either by removing it or by overwriting it with plain text.
TEST_P(BadTableTest, StopsTheStartUpBeforeAnythingElse) {
  const std::string file = std::string("ConfigAsset/") + GetParam().table + ".txt";
  if (GetParam().missing)
    std::filesystem::remove(content_.Path() / "resources" / file);
  else
    WriteResource(file, "not a table");

  EXPECT_FALSE(Start().Started());
  // The error has to name the table, so that the log tells which one stopped the startup.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, GetParam().table));
  EXPECT_EQ(GameController::roots[0].Get(), nullptr);
  EXPECT_EQ(GameController::roots[1].Get(), nullptr);
  EXPECT_TRUE(BaseActivityUI::UI.empty());
  // No record is live, so the startup stopped before the audio service, which would have read the
  // settings.
  EXPECT_TRUE(DataManager::Instance().datas().empty());
}

// Each table is spoiled in one way only, two missing and two broken; not every combination is run.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadTableTest,
    ::testing::Values(BadTable{"AudioConfig", true}, BadTable{"CheckpointConfig", false},
                      BadTable{"LanguageConfig", true}, BadTable{"PictureConfig", false}),
    [](const ::testing::TestParamInfo<BadTable>& info) {
      // Gives test names such as `AudioConfigMissing` and `CheckpointConfigBroken`.
      return std::string(info.param.table) + (info.param.missing ? "Missing" : "Broken");
    });

class LevelCountTest : public StartupTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelCountTest, IsTheNumberOfLevelTemplates) {
  // Templates are numbered from 1 without gaps: for 3 the loop writes V1, V2 and V3, and for 0 it
  // writes none.
  for (int i = 1; i <= GetParam(); ++i)
    WriteResource("Prefabs/Checkpoint/V" + std::to_string(i) + ".prefab.json",
                  R"({"name": "V)" + std::to_string(i) + R"("})");
  ASSERT_TRUE(Start().Started());
  // The count comes from the templates, not from the level table, which has one row in both cases.
  EXPECT_EQ(GameController::CheckpointZong, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Folders, LevelCountTest, ::testing::Values(0, 3));

}  // namespace
