#include "gameplay/pages/GameUIView.h"

#include <array>
#include <charconv>
#include <string>

#include "data/CheckpointData.h"
#include "data/PlayerPrefsSaveKey.h"
#include "data/SetUpData.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/CompleteView.h"
#include "gameplay/pages/GameUIEntity.h"
#include "gameplay/pages/LevelRoute.h"
#include "gameplay/pages/SuspendView.h"
#include "pagekit/PageButtons.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

/// A coin count as a plain decimal: whole counts without a fraction (3 coins show "3").
std::string CoinText(float coins) {
  std::array<char, 32> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), coins);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

void GameUIView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<GameUIEntity>());
  if (!Entity) return;
  BindButton(Entity->button, [this] { ZanTin(); });
  BindButton(Entity->button1, [this] { KongZi(); });
}

bool GameUIView::Back() {
  // Back pauses a level in play, as the pause button does; before start there is nothing to pause.
  if (!GameTimeView::kaiShiYouXi) return false;
  ZanTin();
  return true;
}

void GameUIView::OnStarted() {
  id = Data<CheckpointData>::Instance().checkpoint_int;
  Param = LevelRoute::Row(id);
  RefreshCoins();
  UPKongZi();
}

void GameUIView::RefreshCoins() {
  if (!Entity) return;
  if (Entity->text) Entity->text->SetText(CoinText(totalCoins));
  // Without a row (or with a row that counts no coins) there is no share to show.
  if (Entity->image && Param && Param->TotalCoins > 0)
    Entity->image->SetFillAmount(totalCoins / float(Param->TotalCoins));
}

void GameUIView::TotalCoinsUpdate() {
  totalCoins += 1.0f;
  RefreshCoins();
  if (Param && totalCoins >= float(Param->TotalCoins)) Victory();
}

void GameUIView::Victory() {
  engine::Log::Info("胜利");
  ShowPage<CompleteView>(UIType::Normal);
  GameTimeView::kaiShiYouXi = false;
}

void GameUIView::ZanTin() {
  ShowPage<SuspendView>(UIType::Normal);
}

void GameUIView::KongZi() {
  SetUpData& settings = Data<SetUpData>::Instance();
  settings.YaoGan = !settings.YaoGan;
  UPKongZi();
}

void GameUIView::UPKongZi() {
  if (!Entity) return;
  const bool joystick = Data<SetUpData>::Instance().YaoGan;
  const std::size_t mode = joystick ? 0 : 1;
  engine::Transform* icon =
      Entity->button1 ? Entity->button1->GetTransform().Find("Image") : nullptr;
  engine::Image* image = icon ? icon->GetGameObject().GetComponent<engine::Image>() : nullptr;
  if (image && mode < Entity->sprites.size()) image->sprite = Entity->sprites[mode];
  if (engine::GameObject* stick =
          Entity->gameObjects.empty() ? nullptr : Entity->gameObjects[0].Get())
    stick->SetActive(joystick);
  // Entering joystick mode takes the tilt neutral, so a later switch to tilt steers from the
  // attitude the phone had then.
  if (joystick) Publish(PlayerPrefsSaveKey::GravityInduction);
}
