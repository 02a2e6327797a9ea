/*
 * Starts the game from Awake: the registered steps run first, and only when all succeed does
 * Start1 count the levels, create the two roots and show the first page. A failed step leaves
 * started_ false, which Started() reports.
 */
#include "framework/startup/GameController.h"

#include "framework/startup/StartupSteps.h"
#include "framework/ui/BaseActivityUI.h"
#include "platform/runtime/Runtime.h"

void GameController::Awake() {
  if (!InitController()) return;
  Start1();
  started_ = true;
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) SavePlayerData();
}

bool GameController::InitController() {
  return StartupSteps::Run();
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
  BaseActivityUI::ShowPageNamed(StartupSteps::FirstPage(), BaseActivityUI::UIType::BaseRoot);
}

void GameController::SavePlayerData() {
  StartupSteps::Save();
}

void GameController::ResetForTests() {
  // These members are static, so without this they would carry over from one test's controller to
  // the next.
  CheckpointZong = 0;
  roots = {};
}
