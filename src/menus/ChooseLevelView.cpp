#include "menus/ChooseLevelView.h"

#include <string>

#include "data/CheckpointData.h"
#include "framework/startup/GameController.h"
#include "menus/ChooseLevelEntity.h"
#include "menus/ChooseLevelItemEntity.h"
#include "pagekit/PageButtons.h"
#include "pagekit/RewardOrTip.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"

void ChooseLevelView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<ChooseLevelEntity>());
  if (!Entity) return;
  BindButton(Entity->guanBi, [this] { GuanBi(); });
  BindButton(Entity->guanBi1, [this] { GuanBi1(); });
  BindButton(Entity->guangGao, [this] { guangGao(); });
  BindButton(Entity->guangGao1, [this] { guangGao1(); });
}

void ChooseLevelView::OnStarted() {
  if (items.empty()) BuildList();
  Refresh();
}

void ChooseLevelView::OnEnabled() {
  Refresh();
}

void ChooseLevelView::BuildList() {
  CheckpointData::Instance().Initial();
  if (!Entity || !Entity->item) return;
  engine::GameObject& item = *Entity->item;
  auto source = engine::Runtime::Get().GetResources().LoadTemplate(kItemTemplate);
  if (!source || !item.Parent()) return;
  auto* first = dynamic_cast<engine::RectTransform*>(&item.GetTransform());
  const std::int32_t columns = Entity->columns > 0 ? Entity->columns : 1;

  items.resize(static_cast<std::size_t>(GameController::CheckpointZong));
  for (std::int32_t id = 0; id < GameController::CheckpointZong; ++id) {
    engine::GameObject& copy =
        engine::Runtime::Get().GetScene().Instantiate(*source, item.Parent());
    auto* place = dynamic_cast<engine::RectTransform*>(&copy.GetTransform());
    if (first && place) {
      const glm::vec2 cell(id % columns, id / columns);
      place->SetAnchoredPosition(
          first->AnchoredPosition() +
          glm::vec2(cell.x * Entity->spacing.x, -cell.y * Entity->spacing.y));
    }
    if (auto* entity = copy.GetComponent<ChooseLevelItemEntity>())
      items[static_cast<std::size_t>(id)] = std::make_unique<ChooseLevelItemView>(*entity, id);
  }
  item.SetActive(false);
}

void ChooseLevelView::Refresh() {
  if (items.empty()) return;
  std::int32_t stars = 0;
  if (const auto& checkpoints = CheckpointData::Instance().checkpoints)
    for (const auto& checkpoint : *checkpoints) stars += checkpoint.Grade;
  if (Entity && Entity->XinXin)
    Entity->XinXin->SetText(std::to_string(stars) + "/<color=#919191>" +
                            std::to_string(GameController::CheckpointZong * 3) + "</color>");
  for (const auto& item : items)
    if (item) item->Initial();
}

void ChooseLevelView::GuanBi() {
  Hide<ChooseLevelView>();
}

void ChooseLevelView::GuanBi1() {
  if (Entity && Entity->guangGao_Go) Entity->guangGao_Go->SetActive(false);
}

void ChooseLevelView::guangGao() {
  if (Entity && Entity->guangGao_Go) Entity->guangGao_Go->SetActive(true);
}

void ChooseLevelView::guangGao1() {
  ShowRewardOrTip(&ChooseLevelView::GuangGao);
}

void ChooseLevelView::GuangGao() {
  CheckpointData& progress = CheckpointData::Instance();
  if (!progress.checkpoints) return;
  const auto count = static_cast<std::int32_t>(progress.checkpoints->size());
  for (std::int32_t i = 0; i < count; ++i) {
    CheckpointData::Checkpoint* checkpoint = progress.Find(i);
    if (!checkpoint || checkpoint->State != 0) continue;
    checkpoint->State = 1;
    return;
  }
}

bool ChooseLevelView::Back() {
  if (Entity && Entity->guangGao_Go && Entity->guangGao_Go->ActiveSelf())
    GuanBi1();
  else
    GuanBi();
  return true;
}
