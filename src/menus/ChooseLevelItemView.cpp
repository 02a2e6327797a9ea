/*
 * Fills one entry of the level list from the progress record and turns a press on its face into
 * the start of that level. The constructor only keeps the handle and adds the button listener;
 * Initial does the drawing and can be run again whenever the record has changed. Progress is
 * looked up by the 0-based id, while the number, the name and the route use id + 1.
 */
#include "menus/ChooseLevelItemView.h"

#include <string>

#include "data/CheckpointData.h"
#include "gameplay/pages/LevelRoute.h"
#include "menus/ChooseLevelItemEntity.h"
#include "pagekit/LevelName.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace {

engine::Button* FaceButton(const ChooseLevelItemEntity& entity) {
  if (entity.images.empty() || !entity.images[0]) return nullptr;
  return entity.images[0]->GetGameObject().GetComponent<engine::Button>();
}

/// Sprite `i` of the entry, or none when the entry has fewer.
std::shared_ptr<engine::Sprite> SpriteAt(const ChooseLevelItemEntity& entity, std::size_t i) {
  return i < entity.sprites.size() ? entity.sprites[i] : nullptr;
}

}  // namespace

ChooseLevelItemView::ChooseLevelItemView(ChooseLevelItemEntity& entity, std::int32_t id)
    : Entity(engine::HandleOf(entity)), id(id) {
  // The listener captures this object's address, so the view must stay in place for as long as the
  // button can call it.
  if (engine::Button* button = FaceButton(entity))
    button->onClick.AddListener([this] { ChooseUP(); });
}

void ChooseLevelItemView::Initial() {
  ChooseLevelItemEntity* entity = Entity.Get();
  const CheckpointData::Checkpoint* entry = CheckpointData::Instance().Find(id);
  if (!entity || !entry) return;

  if (entity->text) entity->text->SetText(std::to_string(id + 1));
  if (entity->levelName) entity->levelName->SetText(LevelName(id + 1));

  engine::Image* face = entity->images.empty() ? nullptr : entity->images[0].Get();
  engine::Button* button = FaceButton(*entity);
  // State 1 takes sprite 0, and states 0 and 2 take sprite 1. Any other value leaves face and
  // button unchanged.
  if (face && button && entry->State >= 0 && entry->State <= 2) {
    // A locked level wears the normal face; the disabled button's tint greys it.
    face->sprite = SpriteAt(*entity, entry->State == 1 ? 0 : 1);
    button->SetInteractable(entry->State != 0);
  }

  engine::Image* badge = entity->images.size() > 1 ? entity->images[1].Get() : nullptr;
  if (badge && entry->Grade >= 0 && entry->Grade <= 3)
    badge->sprite = SpriteAt(*entity, static_cast<std::size_t>(entry->Grade) + 2);
}

void ChooseLevelItemView::ChooseUP() {
  LevelRoute::Enter(id + 1);
}
