/*
 * Runs the shop around one shared ball material. The sliders, the colour picker and the texture
 * list write to it directly as a preview, and a purchase copies its values into a new style in
 * GoodsData. Selecting a style, closing the colour box or leaving the shop calls Reset, which puts
 * the selected style back on the material and then moves the controls to match through Reset1.
 * OnCreated binds the controls, OnStarted builds both lists, and a late loop hides scrolled-out
 * items while the page is enabled.
 */
#include "menus/ShoppingView.h"

#include <cmath>
#include <string>

#include "data/BallMaterial.h"
#include "data/ConfigController.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "framework/tween/Dynamic_Transform.h"
#include "menus/HaveEntity.h"
#include "menus/MainUIView.h"
#include "menus/ShoppingEntity.h"
#include "menus/StickerEntity.h"
#include "pagekit/PageButtons.h"
#include "pagekit/TipsView.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "widgets/FScrollItem.h"
#include "widgets/FScrollPage.h"

namespace {

// Indices into Entity->buttons. The handler list in OnCreated is written in this same order, so a
// new role has to be added in both places and in the editor's list.
enum ButtonRole : std::size_t {
  kToggle,
  kOpenColourBox,
  kCloseColourBox,
  kClose,
  kCancel,
  kConfirm,
  kBuy,
};
// Indices into Entity->gameObjects. The dialog lies between the two halves of the box, so the
// halves are listed one by one and not as a range.
constexpr std::size_t kColourBoxHalves[] = {0, 2};
constexpr std::size_t kDialog = 1;
constexpr std::size_t kMetallicSlider = 0;
constexpr std::size_t kSmoothnessSlider = 1;
constexpr std::size_t kPickerResult = 0;
constexpr std::size_t kOwnedList = 0;
constexpr std::size_t kTextureList = 1;
constexpr std::int32_t kNotEnoughCoinsText = 23;
constexpr std::int32_t kPurchaseText = 24;
constexpr float kCloseDelaySeconds = 5.0f;
constexpr float kResyncSeconds = 0.1f;
/// The side panel's two resting places and the time it takes between them.
constexpr float kPanelShown = 0.0f;
constexpr float kPanelAside = 400.0f;
constexpr float kPanelSeconds = 0.5f;

// An index past the end gives null instead of reading outside the vector, so callers only test the
// pointer when the editor left a slot out.
template <class T>
T* At(const std::vector<engine::Handle<T>>& handles, std::size_t i) {
  return i < handles.size() ? handles[i].Get() : nullptr;
}

// Switches off the drawing and not the objects, so a hidden item stays active in the scene. It
// walks the whole subtree because an item's texts and images can sit on its children.
void ShowGraphics(engine::GameObject& object, bool shown) {
  for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>())
    graphic->SetEnabled(shown);
  for (int i = 0; i < object.ChildCount(); ++i) ShowGraphics(object.Child(i), shown);
}

/// The UI toolkit draws no clipping masks, so the items a list has scrolled out of its own
/// rectangle are hidden instead of spilling over the panels around it.
void HideOverflow(const FScrollPage::FScrollPage& list) {
  const auto* frame = dynamic_cast<const engine::RectTransform*>(&list.GetTransform());
  if (!frame) return;
  // 0 is x and 1 is y; the same index picks the matching component of every vector below.
  const int axis = list.SlideType == FScrollPage::FSlideType::Horizontal ? 0 : 1;
  const float window = frame->SizeDelta()[axis] * 0.5f;
  for (const FScrollPage::FScollObject& item : list.ScollList) {
    engine::RectTransform* rect = item.rectTransform.Get();
    if (!rect) continue;
    // Offset from the anchor plus half the scaled length, so an item is shown only if all of it
    // fits. With a list 600 long the window is 300: an item 100 long at scale 1 reaches 300 from
    // offset 250 and stays, but reaches 310 from offset 260 and is hidden.
    const float reach = std::abs(rect->AnchoredPosition()[axis]) +
                        list.ScrollSize[axis] * 0.5f * rect->LocalScale()[axis];
    // The extra half unit keeps rounding from hiding an item that ends right at the edge.
    ShowGraphics(rect->GetGameObject(), reach <= window + 0.5f);
  }
}

}  // namespace

void ShoppingView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<ShoppingEntity>());
  pictureConfig = ConfigController::Instance().PictureConfig;
  if (!Entity) return;
  BindButtons(Entity->buttons, {[this] { GuanKai(); }, [this] { YanSeKuan(); },
                                [this] { YanSeKuanOV(); }, [this] { Guan(); }, [this] { Guan1(); },
                                [this] { GouMai(); }, [this] { GouMai2(); }});
  // A slider moved by the player changes the material at once. Reset1 moves the sliders without
  // notifying, so it does not come through these listeners.
  if (engine::Slider* slider = At(Entity->sliders, kMetallicSlider))
    slider->onValueChanged.AddListener([this](float value) { JinShu(value); });
  if (engine::Slider* slider = At(Entity->sliders, kSmoothnessSlider))
    slider->onValueChanged.AddListener([this](float value) { Pinghua(value); });
}

void ShoppingView::OnEnabled() {
  MoneyUpdate();
  // The callback captures this, so OnDisabled has to stop the loop, and under the same id; both
  // take it from ClipLoopId for that reason.
  Add_Late(ClipLoopId(), [this] {
    if (!Entity) return;
    for (const auto& list : Entity->fScrollPages)
      if (list) HideOverflow(*list);
  });
}

void ShoppingView::OnDisabled() {
  Stop_Late(ClipLoopId());
}

// The instance id keeps the loops of two shop pages apart: instance 42 gives "ShoppingClip42".
std::string ShoppingView::ClipLoopId() const {
  return "ShoppingClip" + std::to_string(G->InstanceId());
}

// Both vectors are emptied first because the build methods append. ShowOwnedList comes last, as it
// searches haveViews for the selected style.
void ShoppingView::OnStarted() {
  stickerViews.clear();
  haveViews.clear();
  BuildHaveViews();
  BuildStickerViews();
  ShowOwnedList();
}

// Row 0 takes over the choice placed in the editor and later rows are copies under the same
// parent, so three rows give one placed choice and two copies. Without the template only row 0 is
// made.
void ShoppingView::BuildStickerViews() {
  if (!Entity || !Entity->item_Sticker || !pictureConfig) return;
  auto source = engine::Runtime::Get().GetResources().LoadTemplate(kStickerTemplate);
  engine::GameObject& first = *Entity->item_Sticker;
  for (std::size_t k = 0; k < pictureConfig->param.size(); ++k) {
    engine::GameObject* choice = &first;
    if (k > 0) {
      if (!source) break;
      choice = &engine::Runtime::Get().GetScene().Instantiate(*source, first.Parent());
    }
    // The row number goes along with the entity, because a choice without a StickerEntity gets no
    // view and positions in stickerViews would then no longer match the rows.
    if (auto* entity = choice->GetComponent<StickerEntity>())
      stickerViews.push_back(std::make_unique<StickerView>(*entity, std::int32_t(k)));
  }
}

// Works like BuildStickerViews, with one entry per stored style. It appends to haveViews, so the
// caller has to clear that first.
void ShoppingView::BuildHaveViews() {
  const auto& styles = GoodsData::Instance().colorSettings;
  if (!Entity || !Entity->item || !styles) return;
  auto source = engine::Runtime::Get().GetResources().LoadTemplate(kHaveTemplate);
  engine::GameObject& first = *Entity->item;
  for (std::size_t i = 0; i < styles->size(); ++i) {
    engine::GameObject* entry = &first;
    if (i > 0) {
      if (!source) break;
      entry = &engine::Runtime::Get().GetScene().Instantiate(*source, first.Parent());
    }
    if (auto* entity = entry->GetComponent<HaveEntity>())
      haveViews.push_back(std::make_unique<HaveView>(*entity, (*styles)[i], *this));
  }
}

// Starts at 1 because entry 0 is the object placed in the editor, which BuildHaveViews uses again.
// Reset comes last, so that the material and the sliders follow the selection as it stands after
// the rebuild.
void ShoppingView::Update_item() {
  engine::Scene& scene = engine::Runtime::Get().GetScene();
  for (std::size_t i = 1; i < haveViews.size(); ++i) {
    HaveEntity* entity = haveViews[i]->Entity.Get();
    if (!entity) continue;
    engine::GameObject& entry = entity->GetGameObject();
    // Out of the list now, so that the list laid out again below sees only live entries; the
    // scene removes the entry itself at the end of the frame.
    engine::GameObject* container = entry.Parent();
    entry.GetTransform().SetParent(
        container && container->Parent() ? &container->Parent()->GetTransform() : nullptr);
    scene.Destroy(entry);
  }
  // Cleared only now, since the loop above still reads the entities through these views; without
  // clearing, the rebuild would add a second set.
  haveViews.clear();
  BuildHaveViews();
  ShowOwnedList();
  ScrollTextures();
  Reset();
}

void ShoppingView::ShowOwnedList() {
  FScrollPage::FScrollPage* list = Entity ? At(Entity->fScrollPages, kOwnedList) : nullptr;
  if (!list) return;
  list->Init(0);
  const std::int32_t selected = GoodsData::Instance().skinChanging;
  for (const auto& view : haveViews) {
    HaveEntity* entity = view->Entity.Get();
    // Compared by id and not by position, since positions shift when an earlier style is deleted.
    // If no entry has the selected id, nothing is centred.
    if (!entity || entity->id != selected) continue;
    if (auto* item = entity->GetGameObject().GetComponent<FScrollPage::FScrollItem>())
      list->MoveToItemID(item->ItemID);
    return;
  }
}

void ShoppingView::ScrollTextures() {
  FScrollPage::FScrollPage* list = Entity ? At(Entity->fScrollPages, kTextureList) : nullptr;
  engine::GameObject* parent = list ? list->GetGameObject().Parent() : nullptr;
  // A list whose parent is not active is left alone. Opening the colour box calls Reset1 a moment
  // later, which comes back here.
  if (!parent || !parent->ActiveInHierarchy()) return;
  if (const GoodsData::ColorSetting* style = GoodsData::Instance().Selected())
    list->MoveToItemID(style->picture);
}

void ShoppingView::Pinghua(float value) {
  if (Entity && Entity->material) Entity->material->SetFloat("_Glossiness", value);
}

void ShoppingView::JinShu(float value) {
  if (Entity && Entity->material) Entity->material->SetFloat("_Metallic", value);
}

void ShoppingView::QiuXiuGai() {
  engine::Image* result = Entity ? At(Entity->images, kPickerResult) : nullptr;
  if (result && Entity->material) Entity->material->color = result->color;
}

// Reset works from the stored selection, so the new id has to be written before it runs.
void ShoppingView::SkinChanging(std::int32_t i) {
  GoodsData::Instance().skinChanging = i;
  Reset();
}

// Sets skinId as well as the texture, because GouMai1 stores that number as the new style's
// picture.
void ShoppingView::MapChanging(std::int32_t i) {
  skinId = i;
  if (!Entity || !Entity->material || !pictureConfig) return;
  if (const Entity_PictureConfig::Param* picture = FindRow(pictureConfig->param, i))
    BallMaterial::SetTexture(*Entity->material, picture->Route);
}

// The controls are moved only when ApplySelected returns true; otherwise they stay as they are.
void ShoppingView::Reset() {
  if (Entity && Entity->material && BallMaterial::ApplySelected(*Entity->material)) Reset1();
}

void ShoppingView::Reset1() {
  if (!Entity || !Entity->material) return;
  // Set without notifying, because a normal change would run Pinghua or JinShu and write the value
  // just read back into the material.
  if (engine::Slider* slider = At(Entity->sliders, kSmoothnessSlider))
    slider->SetValueWithoutNotify(Entity->material->GetFloat("_Glossiness"));
  if (engine::Slider* slider = At(Entity->sliders, kMetallicSlider))
    slider->SetValueWithoutNotify(Entity->material->GetFloat("_Metallic"));
  ScrollTextures();
}

void ShoppingView::GouMai2() {
  engine::GameObject* dialog = Entity ? At(Entity->gameObjects, kDialog) : nullptr;
  if (!dialog) return;
  // Opened before the label is looked up, so a dialog without a "Text" child still appears. A
  // missing translation gives an empty question.
  dialog->SetActive(true);
  engine::GameObject* label = dialog->FindChild("Text");
  auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text) return;
  const std::string question =
      LanguageManager::Instance().LanguageSetUIText(kPurchaseText).value_or("");
  text->SetText(LanguageManager::Format(question, {std::to_string(jiaGe)}));
}

void ShoppingView::GouMai() {
  GoodsData& goods = GoodsData::Instance();
  // Coins equal to the price are enough: at a price of 50, a balance of 50 buys the style and
  // leaves 0, while 49 shows the tip and changes nothing.
  if (goods.Money < jiaGe) {
    TipsView::ShowText(kNotEnoughCoinsText);
    return;
  }
  goods.Money -= jiaGe;
  // Has to come before Update_item, which ends in Reset and overwrites the material. By then the
  // new style is stored and selected, so the ball keeps the look just bought.
  GouMai1();
  Update_item();
  MoneyUpdate();
  if (engine::GameObject* dialog = At(Entity->gameObjects, kDialog)) dialog->SetActive(false);
}

void ShoppingView::GouMai1() {
  GoodsData& goods = GoodsData::Instance();
  const engine::Material* material = Entity ? Entity->material.get() : nullptr;
  if (!material || !goods.colorSettings) return;
  // The raised count is also the new style's id: a count of 3 becomes 4, and style 4 is selected
  // and added at the end.
  ++goods.colorSettingCount;
  goods.skinChanging = goods.colorSettingCount;
  goods.colorSettings->emplace_back(goods.colorSettingCount, material->GetFloat("_Glossiness"),
                                    material->GetFloat("_Metallic"), material->color, skinId);
}

void ShoppingView::Guan1() {
  // Cancelling keeps the price: the next purchase costs the same.
  if (engine::GameObject* dialog = Entity ? At(Entity->gameObjects, kDialog) : nullptr)
    dialog->SetActive(false);
}

void ShoppingView::YanSeKuan() {
  if (!Entity) return;
  for (std::size_t half : kColourBoxHalves)
    if (engine::GameObject* box = At(Entity->gameObjects, half)) box->SetActive(true);
  // The open button gives way to the box; YanSeKuanOV and Guan bring it back.
  if (engine::Button* open = At(Entity->buttons, kOpenColourBox))
    open->GetGameObject().SetActive(false);
  // The timer may fire after the page is gone, so it holds a weak pointer and does nothing when
  // the lock fails.
  std::weak_ptr<BaseActivity> self = weak_from_this();
  engine::Runtime::Get().GetTimers().Start(kResyncSeconds, [self] {
    // Reset1 and not Reset: the material keeps its present values and only the controls move to
    // match it.
    if (auto view = self.lock()) static_cast<ShoppingView&>(*view).Reset1();
  });
}

void ShoppingView::YanSeKuanOV() {
  if (!Entity) return;
  for (std::size_t half : kColourBoxHalves)
    if (engine::GameObject* box = At(Entity->gameObjects, half)) box->SetActive(false);
  if (engine::Button* open = At(Entity->buttons, kOpenColourBox))
    open->GetGameObject().SetActive(true);
  Reset();
}

// The page goes only after a delay of 5 s, so the dialog and the colour box are switched off here
// at once and the open button is put back.
void ShoppingView::Guan() {
  ShowPage<MainUIView>(UIType::BaseRoot);
  Hide(G.Get(), kCloseDelaySeconds);
  if (!Entity) return;
  for (const auto& object : Entity->gameObjects)
    if (object) object->SetActive(false);
  if (engine::Button* open = At(Entity->buttons, kOpenColourBox))
    open->GetGameObject().SetActive(true);
  // Without this, a previewed look that was not bought would stay on the shared material after the
  // shop is left.
  Reset();
}

// The panel that slides is the toggle button's parent. From x 0 it goes to 400 with icon 1, and
// from 400 back to 0 with icon 0; the icon changes as the move starts, not when it ends.
void ShoppingView::GuanKai() {
  engine::Button* toggle = Entity ? At(Entity->buttons, kToggle) : nullptr;
  engine::GameObject* panelObject = toggle ? toggle->GetGameObject().Parent() : nullptr;
  auto* panel =
      panelObject ? dynamic_cast<engine::RectTransform*>(&panelObject->GetTransform()) : nullptr;
  if (!panel) return;
  const float x = panel->AnchoredPosition().x;
  std::size_t icon = 0;
  // Only the two exact resting places start a move. A press in mid-slide, say at x 180, falls
  // through to the return, so no second move is started against the first.
  if (x == kPanelShown) {
    Dy::Dynamic_Transform::DyAnchoredMoveX(*panel, kPanelAside, kPanelSeconds);
    icon = 1;
  } else if (x == kPanelAside) {
    Dy::Dynamic_Transform::DyAnchoredMoveX(*panel, kPanelShown, kPanelSeconds);
    icon = 0;
  } else {
    return;  // Still moving.
  }
  auto* image = toggle->GetGameObject().GetComponent<engine::Image>();
  if (image && icon < Entity->sprites.size()) image->sprite = Entity->sprites[icon];
}

void ShoppingView::MoneyUpdate() {
  if (Entity && Entity->money) Entity->money->SetText(std::to_string(GoodsData::Instance().Money));
}

bool ShoppingView::Back() {
  engine::GameObject* dialog = Entity ? At(Entity->gameObjects, kDialog) : nullptr;
  // One half is enough to test, because both are switched on and off together.
  engine::GameObject* box = Entity ? At(Entity->gameObjects, kColourBoxHalves[0]) : nullptr;
  if (dialog && dialog->ActiveSelf())
    Guan1();
  else if (box && box->ActiveSelf())
    YanSeKuanOV();
  else
    Guan();
  return true;
}
