#include "framework/startup/GameController.h"

#include "data/ConfigController.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "framework/ui/BaseActivityUI.h"
#include "menus/MainUIView.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/audio/AudioClass.h"
#include "services/time/GameTimer.h"

void GameController::Awake() {
  if (!InitController()) return;
  Start1();
  started_ = true;
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) SavePlayerData();
}

bool GameController::InitController() {
  // The order is fixed: the audio service reads the tables, the text dictionary needs them too.
  if (!ConfigController::Instance().Init()) return false;
  SDK::AudioClass::Instance().Initialization();
  GameTimer::Instance().Init();
  TuoZhan::Instance().ChuShi();
  SDK::AnalyticsReporter::Instance().Initialization("taptap");
  Data<GoodsData>::Instance().Initial();
  LanguageManager::Instance().Init();
  return true;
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
  for (const auto& record : DataManager::Instance().datas()) record->Save();
}

void GameController::ResetForTests() {
  CheckpointZong = 0;
  roots = {};
}
