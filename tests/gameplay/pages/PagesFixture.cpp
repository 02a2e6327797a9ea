#include "tests/gameplay/pages/PagesFixture.h"

#include "data/CheckpointData.h"
#include "data/ConfigController.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "data/SetUpData.h"
#include "framework/FrameworkTypes.h"
#include "framework/PublishSubscribeSystem.h"
#include "framework/startup/GameController.h"
#include "framework/ui/PagesTypes.h"
#include "gameplay/clock/ClockTypes.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/GameUIView.h"
#include "gameplay/pages/GameplayPagesTypes.h"
#include "level/CheckpointView.h"
#include "level/LevelTypes.h"
#include "menus/MenusTypes.h"
#include "pagekit/PageKitTypes.h"
#include "pagekit/TipsView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/analytics/AnalyticsReporter.h"

namespace pagestest {

// Keeps level events as plain text in the order they came, for example "start level3", so that a
// test can compare whole lists. Start-up and custom events are ignored and never appear there.
class RecordingAnalytics : public AnalyticsClient {
 public:
  void Start(const std::string&, const std::string&) override {}
  void LevelStart(const std::string& level) override { reports.push_back("start " + level); }
  void LevelFinish(const std::string& level) override { reports.push_back("finish " + level); }
  void LevelFail(const std::string& level) override { reports.push_back("fail " + level); }
  void CustomEvent(const std::string&, const Attributes&) override {}

  std::vector<std::string> reports;
};

namespace {

/// A 1×1 white PNG: every sprite of the test pages is one, under its own path.
constexpr char kPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
    "\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f"
    "\x04\x00\x09\xfb\x03\xfd\xfb\x5e\x6b\x2b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

// Each sprite named with "res:Texture/" in the templates below needs an entry here, as these names
// decide which image files are written.
constexpr const char* kSprites[] = {"Joystick", "Tilt",  "Star0",      "Star1",
                                    "Star2",    "Star3", "StarDefault"};

// Copied twice: once as the menu root and again under the level holder for each attempt.
constexpr const char* kSystemUi = R"({"name": "UI", "components": [
  {"type": "RectTransform"}, {"type": "UIManagementEntity"}]})";
constexpr const char* kCheckpoint = R"({"name": "Checkpoint", "components": [
  {"type": "CheckpointEntity"}]})";

// The sprite order carries meaning: the first is the joystick icon and the second the tilt icon,
// and tests index them that way. The bar starts at 0.5, a value that the view has to replace.
constexpr const char* kGameUi = R"({"name": "GameUI", "components": [
  {"type": "RectTransform"},
  {"type": "GameUIEntity", "image": "#Bar", "text": "#Coins", "button": "#Pause",
   "button1": "#Mode", "sprites": ["res:Texture/Joystick", "res:Texture/Tilt"],
   "gameObjects": ["#Joystick"]}],
 "children": [
  {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "fillAmount": 0.5}]},
  {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Pause", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Mode", "components": [{"type": "RectTransform"}, {"type": "Button"}],
   "children": [{"name": "Image", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "Joystick", "components": [{"type": "RectTransform"}]},
  {"name": "Clock", "components": [{"type": "RectTransform"}, {"type": "Text"},
   {"type": "GameTimeEntity", "text": "#Clock"}]}]})";

// The list order is what tells the entries apart: music, effects, restart and menu for the
// buttons, then an on and off object for music and for effects.
constexpr const char* kSuspend = R"({"name": "Suspend", "components": [
  {"type": "RectTransform"},
  {"type": "SuspendEntity", "guanBi": "#Close",
   "buttons": ["#Music", "#Effects", "#Restart", "#Menu"],
   "gameObjects": ["#MusicOn", "#MusicOff", "#EffectsOn", "#EffectsOff"]}],
 "children": [
  {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Music", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Effects", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Restart", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "MusicOn"}, {"name": "MusicOff"}, {"name": "EffectsOn"}, {"name": "EffectsOff"}]})";

// The sprites stand in order of grade, so index 0 is no star and index 3 is three stars. The Stars
// image begins with a fifth sprite, which shows when a grade has left it untouched.
constexpr const char* kComplete = R"({"name": "Complete", "components": [
  {"type": "RectTransform"},
  {"type": "CompleteEntity", "buttons": ["#Menu", "#Replay", "#Next"], "image": "#Stars",
   "sprites": ["res:Texture/Star0", "res:Texture/Star1", "res:Texture/Star2",
               "res:Texture/Star3"],
   "texts": ["#Level", "#Time", "#Reward"]}],
 "children": [
  {"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Replay", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Stars", "components": [{"type": "RectTransform"},
   {"type": "Image", "sprite": "res:Texture/StarDefault"}]},
  {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

// Revive is the third button of the list; OverViewTest presses it by its object name.
constexpr const char* kOver = R"({"name": "Over", "components": [
  {"type": "RectTransform"},
  {"type": "OverEntity", "buttons": ["#Menu", "#Restart", "#Revive"]}],
 "children": [
  {"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Restart", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"name": "Revive", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})";

constexpr const char* kStart = R"({"name": "kaiShiYouXi", "components": [
  {"type": "RectTransform"}, {"type": "kaiShiYouXiEntity", "button": "#Start"}],
 "children": [{"name": "Start", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})";

// The child's name must stay "Text", because Tip looks it up by that name.
constexpr const char* kTips = R"({"name": "Tips", "components": [
  {"type": "RectTransform"}, {"type": "TipsEntity", "t": "#Text"}],
 "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

}  // namespace

PagesTest::PagesTest() : analytics_(std::make_shared<RecordingAnalytics>()) {
  // Comes before the analytics and ads clients are installed, since a reset afterwards could throw
  // them away again.
  ResetGameState();
  engine::RegisterUiComponents();
  RegisterFrameworkTypes();
  RegisterPagesTypes();
  RegisterGameplayClockTypes();
  RegisterLevelTypes();
  RegisterGameplayPagesTypes();
  RegisterPageKitTypes();
  RegisterMenusTypes();
  SDK::AnalyticsReporter::Instance().UseClient(analytics_);
  // The client is handed over before ChuShi is called, so that the call already works with the
  // test's ads.
  TuoZhan::Instance().UseClient(ads_);
  TuoZhan::Instance().ChuShi();

  // The image contains zero bytes, so its length is given explicitly; one is taken off sizeof for
  // the terminator that the string literal adds.
  for (const char* sprite : kSprites)
    WriteResource(std::string("Texture/") + sprite + ".png", std::string(kPng, sizeof kPng - 1));
  WriteResource("Prefabs/System/UI.prefab.json", kSystemUi);
  WriteResource("Prefabs/System/Checkpoint.prefab.json", kCheckpoint);
  WriteResource("Prefabs/UI/GameUI.prefab.json", kGameUi);
  WriteResource("Prefabs/UI/Suspend.prefab.json", kSuspend);
  WriteResource("Prefabs/UI/Complete.prefab.json", kComplete);
  WriteResource("Prefabs/UI/Over.prefab.json", kOver);
  WriteResource("Prefabs/UI/kaiShiYouXi.prefab.json", kStart);
  WriteResource("Prefabs/UI/ChooseLevel.prefab.json", R"({"name": "ChooseLevel"})");
  WriteResource("Prefabs/UI/Tips.prefab.json", kTips);

  // Needs the registered types and the files written above, as the templates name both.
  auto& resources = Runtime().GetResources();
  menu_ = BaseActivity::_Instantiate(resources.LoadTemplate("Prefabs/System/UI"), nullptr);
  holder_ =
      BaseActivity::_Instantiate(resources.LoadTemplate("Prefabs/System/Checkpoint"), nullptr);
  // The order is the menu first and the level holder second, and it has to match the use of the
  // roots elsewhere.
  GameController::roots = {engine::HandleOf(*menu_), engine::HandleOf(*holder_)};
  // Tip 35 is the message for a missing video, and OverViewTest compares the shown text with this
  // entry.
  LanguageManager::Instance().dict["35"] = "No video is ready";
  // Leaves a test with only the messages it causes itself.
  log_.Clear();
}

PagesTest::~PagesTest() {
  ResetGameState();
}

// Clears each piece of process-wide state that these pages read or write. A new singleton used by
// a page belongs in this list, or its values would carry over from one test to the next.
void PagesTest::ResetGameState() {
  ResetFrameworkStateForTests();
  BaseActivityUI::ResetForTests();
  GameTimeView::ResetForTests();
  GameController::ResetForTests();
  Data<CheckpointData>::ResetForTests();
  Data<GoodsData>::ResetForTests();
  Data<SetUpData>::ResetForTests();
  DataManager::ResetForTests();
  ConfigController::ResetForTests();
  LanguageManager::ResetForTests();
  SDK::AnalyticsReporter::ResetForTests();
}

// Gives every level the same row apart from its ID. For a count of 3 the table gets the IDs 1 to 3
// and the records 0 to 2, so a level's record sits one below its number. The count must be at
// least 1, because the first record is unlocked without a check.
void PagesTest::Levels(int count, const Entity_CheckpointConfig::Param& row) {
  auto table = std::make_shared<Entity_CheckpointConfig>();
  std::vector<CheckpointData::Checkpoint> records;
  for (int id = 0; id < count; ++id) {
    table->param.push_back(row);
    table->param.back().ID = id + 1;
    records.emplace_back(id);
  }
  // Only the first level starts unlocked; the others keep the state a new record has.
  records.front().State = 1;
  ConfigController::Instance().CheckpointConfig = table;
  Data<CheckpointData>::Instance().checkpoints = records;
  GameController::CheckpointZong = count;
}

// Opens an attempt without building the level and returns the HUD page, which may be null if its
// template fails to load. The level number is stored first because the HUD takes its id from it,
// and the holder is made active before the attempt's own UI is placed under it and the page shown.
engine::GameObject* PagesTest::StartAttempt(std::int32_t level) {
  Data<CheckpointData>::Instance().checkpoint_int = level;
  BaseActivity::_SetActive(false, menu_);
  BaseActivity::_SetActive(true, holder_);
  levelUi_ = BaseActivity::_Instantiate(Runtime().GetResources().LoadTemplate("Prefabs/System/UI"),
                                        *holder_);
  return BaseActivityUI::ShowPage<GameUIView>(BaseActivityUI::UIType::BaseRoot);
}

// The frame after closing lets destroyed objects really go, so that a following attempt does not
// meet the old pages.
void PagesTest::CloseAttempt() {
  BaseActivity::GetClassObject<CheckpointView>(holder_)->Close();
  Frames(1);
}

// Fires the click handlers directly. No pointer input is involved, so this does not prove that the
// button could be reached on screen.
void PagesTest::Press(engine::GameObject& page, const std::string& child) {
  On<engine::Button>(page, child).onClick.Invoke();
}

// The child must exist, as the result of the search is dereferenced without a check. The path
// starts at the given object, so the icon inside the mode button is found from the button and not
// from the page.
engine::GameObject& PagesTest::Child(engine::GameObject& page, const std::string& child) {
  return page.GetTransform().Find(child)->GetGameObject();
}

// The handler holds its own share of the counter, so publishing stays valid even after the caller
// has let go of it. Counting starts at the subscription; earlier events are missed.
std::shared_ptr<int> PagesTest::Count(const std::string& event) {
  auto count = std::make_shared<int>(0);
  PublishSubscribeSystem::Instance().Subscribe(event, MyAction<>([count] { ++*count; }));
  return count;
}

// Returns the live list, not a copy, so tests can clear it and later events still arrive in it.
std::vector<std::string>& PagesTest::Reports() {
  return analytics_->reports;
}

std::optional<std::string> PagesTest::Tip() const {
  engine::GameObject* page = PageOf<TipsView>();
  // A tip page can exist while hidden, so its activity is checked too; otherwise the text of an
  // old tip would pass for a current one.
  if (!page || !page->ActiveInHierarchy()) return std::nullopt;
  return On<engine::Text>(*page, "Text").GetText();
}

}  // namespace pagestest
