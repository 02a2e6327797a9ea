/*
 * Moves the player between the menu and the levels by switching two roots and driving the
 * CheckpointView on the second. Enter, Play and ToMenu look that loader up on each call and skip
 * the level step when none is found. Row and IsLast answer from the level table and the level
 * count.
 */
#include "gameplay/pages/LevelRoute.h"

#include <string>

#include "data/ConfigController.h"
#include "framework/startup/GameController.h"
#include "framework/ui/BaseActivityUI.h"
#include "gameplay/clock/GameTimeView.h"
#include "level/CheckpointView.h"
#include "platform/core/Log.h"
#include "services/audio/AudioClass.h"

namespace {

std::shared_ptr<CheckpointView> Loader() {
  return BaseActivity::GetClassObject<CheckpointView>(GameController::roots[1].Get());
}

}  // namespace

std::optional<Entity_CheckpointConfig::Param> LevelRoute::Row(std::int32_t level) {
  const auto& table = ConfigController::Instance().CheckpointConfig;
  // A missing table and a missing row end the same way; a found row is returned as a copy.
  if (const Entity_CheckpointConfig::Param* row = table ? FindRow(table->param, level) : nullptr)
    return *row;
  engine::Log::Error("level table has no row for level " + std::to_string(level));
  return std::nullopt;
}

bool LevelRoute::IsLast(std::int32_t level) {
  // With a count of 30, level 29 gives false, 30 and above true.
  return level >= GameController::CheckpointZong;
}

void LevelRoute::Enter(std::int32_t level) {
  BaseActivity::_SetActive(false, GameController::roots[0].Get());
  engine::GameObject* holder = BaseActivity::_SetActive(true, GameController::roots[1].Get());
  // The level is built after its holder is switched on; ToMenu mirrors this, closing it before the
  // holder goes off.
  if (auto loader = BaseActivity::GetClassObject<CheckpointView>(holder)) loader->Up(level);
  SDK::AudioClass::Instance().SuiJi_BeiJing();
}

void LevelRoute::Play(std::int32_t level) {
  GameTimeView::kaiShiYouXi = true;
  if (auto loader = Loader()) loader->Up(level);
}

void LevelRoute::ToMenu() {
  GameTimeView::kaiShiYouXi = true;
  if (auto loader = Loader()) loader->Close();
  BaseActivity::_SetActive(true, GameController::roots[0].Get());
  BaseActivity::_SetActive(false, GameController::roots[1].Get());
}

void LevelRoute::ToLevelSelect() {
  ToMenu();
  // The level select is a menu page, above the in-game pages: shown by name.
  BaseActivityUI::ShowPageNamed("ChooseLevelView", BaseActivityUI::UIType::Normal);
}
