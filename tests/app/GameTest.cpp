/*
 * Builds the world that the app tests run in: registered game types, three recording pages, small
 * configuration tables and templates in a scratch content folder. The constructor registers types,
 * clears the process-wide state, and only then adds the startup, the time server and the language.
 * The destructor clears that state again, so a case leaves nothing behind for the next one. The
 * writing helpers are called by the derived fixtures, before the code under test loads what they
 * wrote.
 */
#include "tests/app/GameTest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameStartup.h"
#include "app/GameTypes.h"
#include "data/CheckpointData.h"
#include "data/Cipher.h"
#include "data/ConfigController.h"
#include "data/DataManager.h"
#include "data/DataTypes.h"
#include "data/DeviceLanguage.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "data/SetUpData.h"
#include "data/SignInData.h"
#include "framework/FrameworkTypes.h"
#include "framework/ViewRegistry.h"
#include "framework/startup/GameController.h"
#include "framework/startup/StartupSteps.h"
#include "gameplay/clock/GameTimeView.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/time/GameTimer.h"

namespace apptest {

namespace {

// One row per table is enough to start; the audio ids are those the audio service starts with.
constexpr const char* kAudio = R"({"param":[{"ID":0,"Info":"start","Name":"BeiJing0","Size":0.5},)"
                               R"({"ID":1,"Info":"click","Name":"Button","Size":1}]})";
constexpr const char* kLevels =
    R"({"param":[{"ID":1,"TotalCoins":5,"Route":"","Star3":30,"Star2":45,"Star1":60,)"
    R"("Star0":90,"Reward":20}]})";
constexpr const char* kTexts =
    R"({"param":[{"ID":"35","Chinese":"暂无视频","English":"No video yet"},
  {"ID":"23","Chinese":"金币不足","English":"Short of coins"},
  {"ID":"24","Chinese":"花费{0}金币？","English":"Pay {0} coins?"},
  {"ID":"LevelName1","Chinese":"初次滚动","English":"First roll"}]})";
constexpr const char* kPictures = R"({"param":[{"ID":0,"Name":"none","Route":"-1"},
  {"ID":1,"Name":"Ball1","Route":"Texture/Ball1"},{"ID":2,"Name":"Ball2","Route":"Texture/Ball2"}]})";

// Reads in binary mode, so line ends and UTF-8 text arrive unchanged. A file that can't be opened
// gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The list is created on first use and lives until the process ends, so entries carry over between
// cases unless cleared. `ResetGameState` clears it; tests also clear it midway to look at one step
// alone.
std::vector<std::string>& Hooks() {
  static std::vector<std::string> hooks;
  return hooks;
}

GameTest::GameTest() {
  RegisterGameTypes();
  // The names follow one pattern: `PageA` has the template `Prefabs/UI/PageA`, the component
  // `PageAEntity` and the View `PageAView`. A new test page needs both registrations under
  // matching names.
  engine::ComponentRegistry::Register<PageAEntity>("PageAEntity");
  engine::ComponentRegistry::Register<PageBEntity>("PageBEntity");
  engine::ComponentRegistry::Register<PageCEntity>("PageCEntity");
  ViewRegistry::RegisterView<PageAView>("PageAView", "BaseActivityUI");
  ViewRegistry::RegisterView<PageBView>("PageBView", "BaseActivityUI");
  ViewRegistry::RegisterView<PageCView>("PageCView", "BaseActivityUI");
  // Has to run before the startup is registered and before the server and language are set, or the
  // reset could undo them.
  ResetGameState();
  RegisterGameStartup();
  // Port 9 (discard) on the loopback address: nothing answers and nothing leaves the machine.
  GameTimer::Instance().UseServer(Tool::NtpServer{
      .host = "127.0.0.1", .port = 9, .receiveTimeout = std::chrono::milliseconds(20)});
  // Fixes the language whatever the machine is set to: text 35 of the table above then reads "No
  // video yet", not its Chinese form.
  DeviceLanguage::Set("en");
}

std::vector<std::string> GameTest::Errors() const {
  std::vector<std::string> errors = log_.Texts(engine::LogLevel::Error);
  // Removes only lines equal to this text as a whole; a longer line that contains it is still
  // returned.
  std::erase(errors, "网络对时失败");
  return errors;
}

// Runs before the base class is destroyed, so the runtime still exists while the game's state is
// cleared.
GameTest::~GameTest() {
  ResetGameState();
}

void GameTest::ResetGameState() {
  ResetFrameworkStateForTests();
  BaseActivityUI::ResetForTests();
  GameController::ResetForTests();
  StartupSteps::ResetForTests();
  ResetDataStateForTests();
  GameTimer::ResetForTests();
  SDK::AnalyticsReporter::ResetForTests();
  GameTimeView::ResetForTests();
  Hooks().clear();
}

void GameTest::WriteTables() {
  const std::pair<const char*, const char*> tables[] = {{"AudioConfig", kAudio},
                                                        {"CheckpointConfig", kLevels},
                                                        {"LanguageConfig", kTexts},
                                                        {"PictureConfig", kPictures}};
  // The table name becomes the file name: `AudioConfig` is written to
  // `ConfigAsset/AudioConfig.txt`.
  for (const auto& [name, json] : tables)
    WriteResource(std::string("ConfigAsset/") + name + ".txt", *Tool::Dense(json));
}

void GameTest::CopyGameTemplate(const std::string& path) {
  // The same relative path serves as source and target: `Prefabs/UI/MainUI` is read from the
  // game's resources as `Prefabs/UI/MainUI.prefab.json` and written under that name.
  const std::string file = path + ".prefab.json";
  WriteResource(file, ReadFile(std::filesystem::path(ROLLAWAY_SOURCE_RESOURCES) / file));
}

void GameTest::WritePageTemplate(const std::string& name) {
  // Anchors from (0, 0) to (1, 1) with a zero size delta stretch the page over its parent, so
  // pages in the middle of the screen overlap.
  WriteResource("Prefabs/UI/" + name + ".prefab.json", R"({
    "name": ")" + name + R"(",
    "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      { "type": "Image" },
      { "type": ")" + name + R"(Entity" }
    ]
  })");
}

void GameTest::WriteUiRootWithoutDisplayScene() {
  nlohmann::json root = nlohmann::json::parse(
      ReadFile(std::filesystem::path(ROLLAWAY_SOURCE_RESOURCES) / "Prefabs/System/UI.prefab.json"));
  // Drops the root's whole `children` entry; its own components stay as the game defines them.
  root.erase("children");
  WriteResource("Prefabs/System/UI.prefab.json", root.dump());
}

engine::GameObject& GameTest::MakeUiRoot() {
  WriteUiRootWithoutDisplayScene();
  engine::GameObject& holder = Scene().CreateObject("Holder");
  // The holder is new and empty, so the copy is its child 0.
  BaseActivity::_Instantiate(Runtime().GetResources().LoadTemplate("Prefabs/System/UI"),
                             &holder.GetTransform());
  return holder.Child(0);
}

}  // namespace apptest
