/*
 * Loads one level at a time under the holder and clears it away again. Up closes the current
 * level, loads the templates and starts the Load routine, which reads, decodes and checks the file
 * before a LevelBuilder makes the objects group by group. Every template copy passes through Copy,
 * which records it in copies_ so that Close can end it later. Errors in the routine go to Fail,
 * which closes the level and brings the menu back. The level number is shared with the pages
 * through CheckpointData.
 */
#include "level/CheckpointView.h"

#include "data/CheckpointData.h"
#include "data/LanguageManager.h"
#include "framework/Association.h"
#include "framework/startup/GameController.h"
#include "framework/ui/BaseActivityUI.h"
#include "level/CheckpointEntity.h"
#include "level/LevelFile.h"
#include "level/Tool.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/bridges/JingTaiLei.h"

namespace {

/// Text key of the tip shown when a level cannot be loaded, and its text where the table has none.
constexpr const char* kLoadFailedKey = "LevelLoadFailed";
constexpr const char* kLoadFailedText = "This level could not be loaded.";

// Through the framework when the object is composed, so its Views hear of it; directly otherwise.
void SetActive(engine::GameObject* object, bool active) {
  if (!object) return;
  if (BaseActivity::GetClassBase(object))
    BaseActivity::_SetActive(active, object);
  else
    object->SetActive(active);
}

// Ends an object through the framework when it is composed, so that its Views end too, and through
// its scene otherwise. One that is already destroyed is skipped.
void End(engine::GameObject& object) {
  if (object.IsDestroyed()) return;
  if (BaseActivity::GetClassBase(&object))
    BaseActivity::_Destroy(&object);
  else
    object.GetScene().Destroy(object);
}

}  // namespace

void CheckpointView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<CheckpointEntity>());
  // The loading routine runs on the routine runner, not on the holder, and calls back into it.
  AtEnd([this] { Stop(); });
}

void CheckpointView::Up(int id) {
  Close();
  // Set before the load starts, because LevelNumber and the pages that restart or report a level
  // read the number from here.
  Data<CheckpointData>::Instance().checkpoint_int = id;
  YuZhiTi = engine::Runtime::Get().GetResources().LoadTemplates("Prefabs/Checkpoint");
  // Close has already stopped the old load, which worked on this builder, so it can be dropped.
  // Until Load creates a new one, Progress returns 0.
  builder_.reset();
  loggedQuarter_ = 0;
  routine_ = Load(id);
  Association::Instance().Add_Association(routine_);
  SDK::AnalyticsReporter::Instance().StartLevel(id);
}

void CheckpointView::Close() {
  Stop();
  loading_.Hide();
  // Each copy is a composition of its own, so ending a head would leave its members' Views
  // running; newest first ends members before their heads.
  for (auto it = copies_.rbegin(); it != copies_.rend(); ++it)
    if (engine::GameObject* copy = it->Get()) End(*copy);
  copies_.clear();
  if (!G) return;
  std::vector<engine::Handle<engine::GameObject>> heads;
  // The children are gathered as handles first, because ending them while walking the child list
  // could shift the indices. A handle whose object has gone meanwhile tests false and is skipped.
  for (int i = 0; i < G->ChildCount(); ++i) heads.push_back(engine::HandleOf(G->Child(i)));
  for (const auto& head : heads)
    if (head) End(*head);
}

void CheckpointView::Stop() {
  if (routine_.Valid()) Association::Instance().Stop(routine_);
}

engine::Routine CheckpointView::Load(int level) {
  co_await engine::NextFrame();
  const std::string path = Tool::JsonPath_ANDROID() + LevelFile::RelativePath(level);
  engine::Log::Info(path);
  engine::FileReadResult read = co_await engine::ReadFileAsync(path);
  if (!read.Ok()) {
    Fail(path, read.error);
    co_return;
  }
  LevelFile::Decoded decoded = LevelFile::Decode(read.bytes);
  if (!decoded.level) {
    Fail(path, decoded.error);
    co_return;
  }
  // The refusal is tested before the builder exists, so at this point no object of the level has
  // been copied.
  if (std::string refusal = LevelBuilder::Refusal(*decoded.level, YuZhiTi); !refusal.empty()) {
    Fail(path, refusal);
    co_return;
  }
  builder_.emplace(
      std::move(*decoded.level), YuZhiTi, *G, LevelFile::Name(level),
      [this](const auto& source, engine::GameObject& parent) { return Copy(source, parent); });
  loading_.Show(0.0f);
  while (builder_->HasNextGroup()) {
    builder_->BeginGroup();
    // Play goes on during this wait, so Close may stop the load between the two halves of a group.
    // Copies made until then are already in copies_ and are ended with the rest.
    co_await engine::WaitSeconds{LevelBuilder::kGroupWait};
    if (!builder_->FinishGroup()) {
      Fail(path, "a record's behaviour data was refused");
      co_return;
    }
    ShowProgress();
  }
  co_await engine::NextFrame();
  loading_.Hide();
  // The HUD and the start page belong to gameplay, which builds on the levels: shown by name.
  BaseActivityUI::ShowPageNamed("GameUIView", BaseActivityUI::UIType::BaseRoot);
  BaseActivityUI::ShowPageNamed("kaiShiYouXiView", BaseActivityUI::UIType::BaseRoot);
  Stop();
}

engine::GameObject* CheckpointView::Copy(const std::shared_ptr<const engine::Template>& source,
                                         engine::GameObject& parent) {
  engine::GameObject* copy = BaseActivity::_Instantiate(source, parent);
  // A handle rather than a pointer is kept, since a copy may be destroyed during play, long before
  // Close walks the list.
  if (copy) copies_.push_back(engine::HandleOf(*copy));
  return copy;
}

engine::GameObject* CheckpointView::MoXingChuShiHua(const FangKuai& record,
                                                    engine::GameObject& parent) {
  // A temporary builder with an empty level lends its building step for a single record. Its
  // copies still pass through Copy, so Close ends them like those of a full load.
  LevelBuilder pieces(
      WuTi(), YuZhiTi, parent, LevelFile::Name(LevelNumber()),
      [this](const auto& source, engine::GameObject& under) { return Copy(source, under); });
  return pieces.MoXingChuShiHua(record, parent);
}

void CheckpointView::FuZhi(engine::GameObject& object, const FangKuai& record) {
  LevelBuilder::FuZhi(object, record);
}

bool CheckpointView::ClassChuShiHua(const WuTiLei& entry, engine::GameObject& object) {
  return LevelBuilder::ClassChuShiHua(entry, object);
}

bool CheckpointView::PanDuanShiFouCunZai(const WuTiLei& entry, const engine::GameObject& object) {
  return LevelBuilder::PanDuanShiFouCunZai(entry, object);
}

bool CheckpointView::FuZhi(const WuTiLei& entry, engine::GameObject& object) {
  return LevelBuilder::FuZhi(entry, object);
}

int CheckpointView::LevelNumber() {
  return Data<CheckpointData>::Instance().checkpoint_int;
}

// Close stops the load routine and empties the holder, so a caller in Load must co_return straight
// after this call. The menu root is activated before the holder is switched off.
void CheckpointView::Fail(const std::string& path, const std::string& why) {
  engine::Log::Error("level " + path + " could not be loaded: " + why);
  Close();
  SetActive(GameController::roots[0].Get(), true);
  SetActive(G.Get(), false);
  JingTaiLei::MakeToast(
      LanguageManager::Instance().LanguageSetUIText(kLoadFailedKey).value_or(kLoadFailedText));
}

void CheckpointView::ShowProgress() {
  loading_.Show(builder_->Progress());
  // Truncation gives the number of full quarters: a progress of 0.6 gives 2.4, so quarter 2 and
  // "50%". A large group can jump from 0.2 to 0.8, which logs 75% alone; the test against
  // loggedQuarter_ keeps a quarter from being logged twice.
  int quarter = int(builder_->Progress() * 4.0f);
  if (quarter <= loggedQuarter_) return;
  loggedQuarter_ = quarter;
  engine::Log::Info("level " + builder_->LevelName() + " loading " + std::to_string(quarter * 25) +
                    "%");
}
