#include "framework/startup/GameController.h"

#include "framework/ui/BaseActivityUI.h"
#include "menus/MainUIView.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/time/GameTimer.h"

void GameController::Awake() {
  InitController();
  Start1();
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) SavePlayerData();
}

void GameController::InitController() {
  // The order is fixed: the audio service reads the tables, the text dictionary needs them too.
  // 1. configuration tables: ConfigController::Instance().Init();
  // 2. audio service: SDK::AudioClass::Instance().Initialization();
  GameTimer::Instance().Init();
  TuoZhan::Instance().ChuShi();
  SDK::AnalyticsReporter::Instance().Initialization("taptap");
  // 6. goods record: Data<GoodsData>::Instance().Initial();
  // 7. text dictionary: LanguageManager::Instance().Init();
}

void GameController::Start1() {
  engine::Resources& resources = engine::Runtime::Get().GetResources();
  CheckpointZong = std::int32_t(resources.LoadTemplates("Prefabs/Checkpoint").size());
  engine::Transform* self = &GetTransform();
  roots[0] = engine::HandleOf(
      BaseActivity::_Instantiate(resources.LoadTemplate("Prefabs/System/UI"), self));
  roots[1] = engine::HandleOf(
      BaseActivity::_Instantiate(resources.LoadTemplate("Prefabs/System/Checkpoint"), self));
  BaseActivity::_SetActive(false, roots[1].Get());
  BaseActivityUI::ShowPage<MainUIView>(BaseActivityUI::UIType::BaseRoot);
}

void GameController::SavePlayerData() {
  // Every record used in this run, in the order first used: DataManager::Instance() live list.
}
