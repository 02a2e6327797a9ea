/*
 * Runs the level-select page: it builds one entry per level and one mark per page, then shows a
 * single page of entries at a time. All entries share one parent; turning a page switches entries
 * on or off by level index while the parent slides in from the side. The page buttons and the
 * swipe area lead to TurnPage, which checks the range and hands over to GoToPage. Stars and entry
 * states come from the shared progress record and are reread by Refresh. The list is built at
 * start, and Refresh does nothing until then.
 */
#include "menus/ChooseLevelView.h"

#include <algorithm>
#include <string>

#include "data/CheckpointData.h"
#include "framework/startup/GameController.h"
#include "framework/tween/Dynamic_Transform.h"
#include "menus/ChooseLevelEntity.h"
#include "menus/ChooseLevelItemEntity.h"
#include "menus/PageSwipe.h"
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
  BindButton(Entity->previous, [this] { TurnPage(-1); });
  BindButton(Entity->next, [this] { TurnPage(1); });
  if (PageSwipe* swipe = Entity->swipe.Get()) {
    swipe->onTurn = [this](int step) { TurnPage(step); };
    swipe->onDrag = [this](float offset) { FollowDrag(offset); };
  }
}

// Ends a slide that is still running, since it moves a transform belonging to this page.
void ChooseLevelView::OnDestroyed() {
  StopSlide();
}

void ChooseLevelView::OnStarted() {
  if (items.empty()) BuildList();
  Refresh();
  if (!items.empty()) GoToPage(NewestUnlockedPage());
}

// Rereads the progress and returns to the newest unlocked page each time the page is enabled.
// Before the list exists, neither step has any effect.
void ChooseLevelView::OnEnabled() {
  Refresh();
  if (!items.empty()) GoToPage(NewestUnlockedPage());
}

void ChooseLevelView::BuildList() {
  CheckpointData::Instance().Initial();
  if (!Entity || !Entity->item) return;
  engine::GameObject& item = *Entity->item;
  auto source = engine::Runtime::Get().GetResources().LoadTemplate(kItemTemplate);
  if (!source || !item.Parent()) return;
  auto* first = dynamic_cast<engine::RectTransform*>(&item.GetTransform());
  const std::int32_t columns = Entity->columns > 0 ? Entity->columns : 1;
  const std::int32_t perPage = PerPage();

  // Sized in full before it is filled, so that the index equals the level id. A copy without the
  // entry component leaves a null slot, which is why the loops over the items test each one.
  items.resize(static_cast<std::size_t>(GameController::CheckpointZong));
  for (std::int32_t id = 0; id < GameController::CheckpointZong; ++id) {
    engine::GameObject& copy =
        engine::Runtime::Get().GetScene().Instantiate(*source, item.Parent());
    auto* place = dynamic_cast<engine::RectTransform*>(&copy.GetTransform());
    if (first && place) {
      // With 10 entries per page and 5 columns, id 17 is cell 7 of its page: column 2, row 1.
      // Entries of different pages share the same positions, so only one page's entries may be
      // active at once.
      const std::int32_t onPage = id % perPage;
      const glm::vec2 cell(onPage % columns, onPage / columns);
      place->SetAnchoredPosition(
          first->AnchoredPosition() +
          glm::vec2(cell.x * Entity->spacing.x, -cell.y * Entity->spacing.y));
    }
    if (auto* entity = copy.GetComponent<ChooseLevelItemEntity>())
      items[static_cast<std::size_t>(id)] = std::make_unique<ChooseLevelItemView>(*entity, id);
  }
  // The placed item served only as the origin of the grid; its copies take over from here.
  item.SetActive(false);

  auto markSource = engine::Runtime::Get().GetResources().LoadTemplate(kMarkTemplate);
  if (engine::Image* mark = Entity->pageMark.Get(); mark && markSource) {
    engine::GameObject& first = mark->GetGameObject();
    auto* firstPlace = dynamic_cast<engine::RectTransform*>(&first.GetTransform());
    const std::int32_t pages = PageCount();
    for (std::int32_t i = 0; i < pages; ++i) {
      engine::GameObject& copy =
          engine::Runtime::Get().GetScene().Instantiate(*markSource, first.Parent());
      // The spacing is twice the mark's width. Three marks 20 wide get the offsets -40, 0 and 40.
      auto* place = dynamic_cast<engine::RectTransform*>(&copy.GetTransform());
      // The marks sit in a row centred where the template mark is.
      if (firstPlace && place)
        place->SetAnchoredPosition(firstPlace->AnchoredPosition() +
                                   glm::vec2((static_cast<float>(i) - (pages - 1) / 2.0f) *
                                                 firstPlace->SizeDelta().x * 2.0f,
                                             0.0f));
      if (auto* image = copy.GetComponent<engine::Image>())
        marks.push_back(engine::HandleOf(*image));
    }
    first.SetActive(false);
  }
}

std::int32_t ChooseLevelView::PerPage() const {
  // A page size of zero or less puts all levels on one page.
  return Entity && Entity->perPage > 0 ? Entity->perPage : GameController::CheckpointZong;
}

std::int32_t ChooseLevelView::PageCount() const {
  const std::int32_t perPage = std::max(PerPage(), 1);
  // Rounds up: 25 levels at 10 per page give 34 / 10 = 3 pages. The result is at least 1, which
  // keeps the clamp range in GoToPage valid.
  return std::max((GameController::CheckpointZong + perPage - 1) / perPage, 1);
}

std::int32_t ChooseLevelView::NewestUnlockedPage() const {
  // Takes the highest unlocked id, even if a lower level is still locked. Id 12 at 10 per page
  // gives page 1; with nothing unlocked the result is page 0.
  std::int32_t newest = 0;
  if (const auto& checkpoints = CheckpointData::Instance().checkpoints)
    for (const auto& checkpoint : *checkpoints)
      if (checkpoint.State != 0 && checkpoint.id < GameController::CheckpointZong)
        newest = std::max(newest, checkpoint.id);
  return newest / std::max(PerPage(), 1);
}

void ChooseLevelView::GoToPage(std::int32_t target, std::int32_t from) {
  page = std::clamp(target, 0, PageCount() - 1);
  ShowPageState();
  // A slide left running would keep moving the list away from the position set below.
  StopSlide();
  auto* entries =
      Entity && Entity->item && Entity->item->Parent()
          ? dynamic_cast<engine::RectTransform*>(&Entity->item->Parent()->GetTransform())
          : nullptr;
  if (!entries) return;
  glm::vec2 at = entries->AnchoredPosition();
  // Turning forward starts the list at +420 and turning back at -420, and the slide then brings it
  // to 0. With `from` 0 the list is placed at 0 directly and no slide starts.
  at.x = static_cast<float>(from) * kSlideDistance;
  entries->SetAnchoredPosition(at);
  if (from != 0) slide = Dy::Dynamic_Transform::DyAnchoredMoveX(*entries, 0.0f, kSlideSeconds);
}

void ChooseLevelView::TurnPage(std::int32_t step) {
  const std::int32_t target = page + step;
  if (target < 0 || target >= PageCount()) {
    // There is no page on that side, so the list, which a drag may have shifted, goes back to its
    // resting position.
    FollowDrag(0.0f);
    return;
  }
  GoToPage(target, step);
}

void ChooseLevelView::FollowDrag(float offset) {
  // The drag sets the position itself, so a running slide must not compete with it.
  StopSlide();
  if (!Entity || !Entity->item || !Entity->item->Parent()) return;
  if (auto* entries =
          dynamic_cast<engine::RectTransform*>(&Entity->item->Parent()->GetTransform())) {
    glm::vec2 at = entries->AnchoredPosition();
    at.x = offset;
    entries->SetAnchoredPosition(at);
  }
}

void ChooseLevelView::StopSlide() {
  if (slide) slide->OnKill();
  slide.reset();
}

void ChooseLevelView::ShowPageState() {
  const std::int32_t perPage = std::max(PerPage(), 1);
  // Integer division gives an entry's page: at 10 per page, page 1 shows ids 10 to 19.
  for (const auto& item : items)
    if (item && item->Entity) item->Entity->GetGameObject().SetActive(item->id / perPage == page);
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (engine::Image* mark = marks[i].Get())
      mark->color = static_cast<std::int32_t>(i) == page ? Entity->markOn : Entity->markOff;
  if (Entity && Entity->previous) Entity->previous->SetInteractable(page > 0);
  if (Entity && Entity->next) Entity->next->SetInteractable(page + 1 < PageCount());
}

void ChooseLevelView::Refresh() {
  if (items.empty()) return;
  std::int32_t stars = 0;
  if (const auto& checkpoints = CheckpointData::Instance().checkpoints)
    for (const auto& checkpoint : *checkpoints) stars += checkpoint.Grade;
  // The maximum counts three stars per level, so 7 stars over 30 levels read 7/90, with the part
  // after the slash in grey.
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
  // Goes by ascending id and stops after the first locked level, so one reward unlocks one level.
  // If none is locked, the record stays as it is.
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
