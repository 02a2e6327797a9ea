/*
 * Runs the prize wheel as a small state machine driven once per frame by Step. Initial settles the
 * winner and the number of fast steps before any spin, so the animation only plays out a known
 * result. The rewarded video sets KaiShi_bool, XuanZhgaung moves the highlight until it rests on
 * the winner, and FaFangJiangLi opens the prize dialog. JiangLi then adds the coins, publishes the
 * change and closes the page.
 */
#include "menus/LuckDrawView.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "data/PlayerPrefsSaveKey.h"
#include "level/JingTaiLei.h"
#include "menus/LuckDrawEntity.h"
#include "pagekit/PageButtons.h"
#include "pagekit/RewardOrTip.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::size_t kSpin = 0;
constexpr std::size_t kCollect = 1;
constexpr std::int32_t kSlots = 10;
/// Frames per step once the fast steps are spent.
constexpr std::int32_t kSlowFrames = 10;
/// The prize line's text key: "获取钞票" in Chinese, "got coins" in the other languages.
constexpr const char* kPrizeText = "HuoQuChaoPiao";

/// Slots 4 and 9 wear the second pair of sprites.
bool IsSecondPair(std::int32_t slot) {
  return slot == 4 || slot == 9;
}

/// The child text "Text" of a slot or of the prize dialog's box.
engine::Text* ChildText(engine::GameObject& holder) {
  engine::GameObject* text = holder.FindChild("Text");
  return text ? text->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void LuckDrawView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<LuckDrawEntity>());
  if (!Entity) return;
  // Handlers go by position: spin, collect, close, matching kSpin and kCollect.
  BindButtons(Entity->button_Anjian,
              {[this] { GuangGao(); }, [this] { JiangLi(); }, [this] { GuangBi(); }});
}

// The draw comes before the loop is added, so Step never runs on numbers that have not been set.
void LuckDrawView::OnEnabled() {
  Initial();
  Add_Late(LoopId(), [this] { Step(); });
}

void LuckDrawView::OnDisabled() {
  Stop_Late(LoopId());
}

// Adding and stopping the loop must use the same id, so both get it from here.
std::string LuckDrawView::LoopId() const {
  return std::to_string(G->InstanceId());
}

void LuckDrawView::Initial() {
  // JiangLi pays only while this dialog is active, so hiding it also withdraws a prize left from
  // an earlier showing.
  if (engine::GameObject* dialog = PrizeDialog()) dialog->SetActive(false);
  ZhuangDongShu = JingTaiLei::GetRandoms1(60, 80)[0];
  ZhongJiangHao = ZhongJiangHao1();
  LogDraw();
  if (!Entity) return;
  // Amounts past the tenth have no slot to show them in.
  const std::size_t labelled = std::min(Entity->QianShu.size(), Entity->ShuJu.size());
  for (std::size_t k = 0; k < labelled; ++k) {
    if (k == 10 || !Entity->ShuJu[k]) continue;
    if (engine::Text* text = ChildText(*Entity->ShuJu[k]))
      text->SetText(std::to_string(Entity->QianShu[k]));
  }
}

std::int32_t LuckDrawView::SlotOfDraw(std::int32_t r) {
  // The last draw each slot wins: 150 in 999 for most slots, 10 for slots 1 and 7, 20 for slot 2,
  // 59 for slot 9 (which also takes anything past 940).
  static constexpr std::array<std::int32_t, kSlots - 1> kLast = {150, 160, 180, 330, 480,
                                                                 630, 780, 790, 940};
  // Finds the first limit not below r, so each limit belongs to its own slot: 150 gives slot 0,
  // 151 gives slot 1, and 941 passes the last limit and gives slot 9.
  return std::int32_t(std::lower_bound(kLast.begin(), kLast.end(), r) - kLast.begin());
}

std::int32_t LuckDrawView::ZhongJiangHao1() {
  return SlotOfDraw(JingTaiLei::GetRandoms1(1, 1000)[0]);
}

void LuckDrawView::GuangGao() {
  ShowRewardOrTip(*this, [this] { KaiSiXuanZuan(); });
}

// Only raises the flag; the next Step does the moving and locks the spin button.
void LuckDrawView::KaiSiXuanZuan() {
  KaiShi_bool = true;
}

void LuckDrawView::Step() {
  if (!Entity) return;
  engine::Button* spin =
      kSpin < Entity->button_Anjian.size() ? Entity->button_Anjian[kSpin].Get() : nullptr;
  if (KaiShi_bool) {
    XuanZhgaung(Entity->DingShiQi_int);
    // This also runs on the frame the wheel stops, after XuanZhgaung has cleared KaiShi_bool. The
    // button is therefore released one frame later, by the branch below.
    if (spin) spin->SetInteractable(false);
  } else if (KaiFang_bool) {
    if (spin) spin->SetInteractable(true);
    KaiFang_bool = false;
  }
}

// The counter restarts at 0 and is raised in the same call, so steps are exactly n frames apart.
// For example, 63 fast steps from slot 0 end on slot 2 with i at 3; if slot 5 wins, three slow
// steps follow, over slots 3, 4 and 5.
void LuckDrawView::XuanZhgaung(std::int32_t n) {
  if (ZhuangDongShu >= 1) {
    if (DingShiQi >= n) {
      Highlight();
      --ZhuangDongShu;
      DingShiQi = 0;
    }
    ++DingShiQi;
    return;
  }
  // Highlight has already moved i on, so the lit slot is i − 1. The test comes before a slow step,
  // so a wheel that already rests on the winner stops at once.
  if (i - 1 == ZhongJiangHao % kSlots) {
    KaiShi_bool = false;
    KaiFang_bool = true;
    JiangLiHao = ZhongJiangHao;
    FaFangJiangLi();
    LogDraw();
    return;
  }
  if (DingShiQi >= kSlowFrames) {
    Highlight();
    DingShiQi = 0;
    LogDraw();
  }
  ++DingShiQi;
}

void LuckDrawView::Highlight() {
  // Wraps here and not after the increment, so that i can stand at 10 while slot 9 is lit and i −
  // 1 still names it.
  if (i > kSlots - 1) i = 0;
  if (Entity && Entity->image_Sprite.size() >= 4) {
    for (std::size_t k = 0; k < Entity->ShuJu.size(); ++k) {
      engine::GameObject* slot = Entity->ShuJu[k].Get();
      engine::Image* image = slot ? slot->GetComponent<engine::Image>() : nullptr;
      if (!image) continue;
      const std::size_t pair = IsSecondPair(std::int32_t(k)) ? 1 : 0;
      // A lit slot takes sprite 0 or 1 and an unlit one 2 or 3; slot 4 takes 1 when lit and 3 when
      // not.
      image->sprite = Entity->image_Sprite[std::int32_t(k) == i ? pair : pair + 2];
    }
  }
  ++i;
  engine::Log::Info(std::to_string(i));
}

engine::GameObject* LuckDrawView::PrizeDialog() const {
  if (!Entity || Entity->button_Anjian.size() <= kCollect || !Entity->button_Anjian[kCollect])
    return nullptr;
  engine::GameObject* box = Entity->button_Anjian[kCollect]->GetGameObject().Parent();
  return box ? box->Parent() : nullptr;
}

std::int32_t LuckDrawView::Prize() const {
  const auto slot = std::size_t(JiangLiHao % kSlots);
  return Entity && slot < Entity->QianShu.size() ? Entity->QianShu[slot] : 0;
}

void LuckDrawView::LogDraw() const {
  engine::Log::Info(std::to_string(ZhuangDongShu) + " #### " +
                    std::to_string(ZhongJiangHao % kSlots));
}

void LuckDrawView::FaFangJiangLi() {
  engine::GameObject* dialog = PrizeDialog();
  // Without a dialog nothing is offered, and JiangLi pays nothing either.
  if (!dialog) return;
  dialog->SetActive(true);
  const std::string line = LanguageManager::Instance().LanguageSetUIText(kPrizeText).value_or("");
  // PrizeDialog returned an object, which proves that the button and its parent exist.
  if (engine::Text* text = ChildText(*Entity->button_Anjian[kCollect]->GetGameObject().Parent()))
    text->SetText(line + std::to_string(Prize()));
}

void LuckDrawView::JiangLi() {
  // Only a prize on offer pays, and the dialog is on screen exactly while one is.
  engine::GameObject* dialog = PrizeDialog();
  if (!dialog || !dialog->ActiveInHierarchy()) return;
  GoodsData::Instance().Money += Prize();
  // Published after the balance has changed, as the main menu's listener reads the new amount from
  // GoodsData.
  Publish(PlayerPrefsSaveKey::Money);
  GuangBi();
}

void LuckDrawView::GuangBi() {
  Hide(G.Get(), 2.0f);
}

bool LuckDrawView::Back() {
  GuangBi();
  return true;
}
