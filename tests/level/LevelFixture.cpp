/*
 * Sets up and tears down the game state that level tests run in, and gives them helpers to write
 * level files and step frames. The constructor clears shared state, registers types, writes
 * templates as resources, then creates the menu and the holder and looks up the holder's view.
 * Tests then write a level and step frames until heads appear below the holder. The helpers that
 * wait are bounded by a frame limit, so a level that never loads fails a test instead of hanging
 * it.
 */
#include "tests/level/LevelFixture.h"

#include <chrono>
#include <thread>

#include "data/CheckpointData.h"
#include "data/DataManager.h"
#include "data/LanguageManager.h"
#include "framework/Association.h"
#include "framework/FrameworkTypes.h"
#include "framework/ViewRegistry.h"
#include "framework/startup/GameController.h"
#include "framework/ui/BaseActivityUI.h"
#include "framework/ui/PagesTypes.h"
#include "level/CheckpointView.h"
#include "level/LevelFile.h"
#include "level/LevelTypes.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/analytics/AnalyticsReporter.h"

namespace leveltest {

namespace {

// These values are static and outlive a single test, so the reset runs at both ends of the
// fixture. In the destructor it comes before the base class is torn down, so the handles in roots
// are dropped first.
void ResetGameState() {
  ResetFrameworkStateForTests();
  BaseActivityUI::ResetForTests();
  Data<CheckpointData>::ResetForTests();
  DataManager::ResetForTests();
  LanguageManager::ResetForTests();
  SDK::AnalyticsReporter::ResetForTests();
  GameController::roots = {};
  ProbeView::events.clear();
}

}  // namespace

LevelFixture::LevelFixture() {
  ResetGameState();
  // Types are registered before templates are loaded, because the templates name components such
  // as CheckpointEntity and ProbeEntity.
  RegisterFrameworkTypes();
  RegisterPagesTypes();
  RegisterLevelTypes();
  engine::ComponentRegistry::Register<ProbeEntity>("ProbeEntity");
  ViewRegistry::RegisterView<ProbeView>("ProbeView", "BaseActivity");

  WriteResource("Prefabs/System/Checkpoint.prefab.json",
                R"({"name":"Checkpoint","components":[{"type":"CheckpointEntity"}]})");
  WriteResource("Prefabs/Checkpoint/1_Road.prefab.json",
                R"({"name":"Road","children":[{"name":"MapDongTai"}]})");
  WriteResource("Prefabs/Checkpoint/2_Coin.prefab.json",
                R"({"name":"Coin","components":[{"type":"ProbeEntity"}]})");
  // Two templates with one name; the tags First and Second tell a test which of them was copied.
  WriteResource("Prefabs/Checkpoint/3_Gate.prefab.json", R"({"name":"Gate","tag":"First"})");
  WriteResource("Prefabs/Checkpoint/4_Gate.prefab.json", R"({"name":"Gate","tag":"Second"})");
  WriteResource("Prefabs/Checkpoint/5_Lamp.prefab.json",
                R"({"name":"Lamp","active":false,"components":[{"type":"ProbeEntity"}]})");
  WriteResource("Prefabs/UI/GameUI.prefab.json", R"({"name":"GameUI"})");
  WriteResource("Prefabs/UI/kaiShiYouXi.prefab.json", R"({"name":"kaiShiYouXi"})");

  menu_ = &Scene().CreateObject("MainUIRoot");
  holder_ = BaseActivity::_Instantiate(
      Runtime().GetResources().LoadTemplate("Prefabs/System/Checkpoint"), nullptr);
  GameController::roots = {engine::HandleOf(*menu_), engine::HandleOf(*holder_)};
  view_ = BaseActivity::GetClassObject<CheckpointView>(holder_);
  // Drops messages from the setup, so log assertions see only what the test itself causes.
  log_.Clear();
}

LevelFixture::~LevelFixture() {
  ResetGameState();
}

// Takes raw bytes, so a test can also store a file that does not decode; WriteLevel() goes through
// the encoder.
void LevelFixture::WriteLevelFile(int n, const std::vector<std::uint8_t>& bytes) {
  content_.Write("packaged/" + LevelFile::RelativePath(n), std::string(bytes.begin(), bytes.end()));
}

void LevelFixture::WriteLevel(int n, const WuTi& level) {
  WriteLevelFile(n, LevelFile::Encode(level));
}

bool LevelFixture::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    // The frame comes before the check, so `done` is called once after each frame, and with a
    // limit of 0 not at all.
    Frames(1);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

int LevelFixture::FramesUntilFirstHead() {
  int frames = 0;
  // The counter rises with each check and there is one check per frame, so a head that appears in
  // the third frame gives 3.
  bool made = FramesUntil([&] { return ++frames, !Heads().empty(); });
  return made ? frames : -1;
}

std::vector<engine::GameObject*> LevelFixture::Heads() const {
  std::vector<engine::GameObject*> heads;
  // The holder can still list a child that is already marked destroyed, as while an old level is
  // being replaced, so these are left out.
  for (int i = 0; i < holder_->ChildCount(); ++i)
    if (!holder_->Child(i).IsDestroyed()) heads.push_back(&holder_->Child(i));
  return heads;
}

WuTiZu LevelFixture::Record(const std::string& name, std::int32_t group,
                            std::vector<WuTiLei> behaviours, bool active) {
  return WuTiZu(FangKuai({0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, name, active, "Untagged"), group,
                std::move(behaviours));
}

}  // namespace leveltest
