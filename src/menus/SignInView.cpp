/*
 * Runs a seven-day reward cycle from two stored values, the number of sign-ins and the time of the
 * last one. CanSignIn decides from the timer and that last time, and Initial redraws the slots,
 * buttons and status line to match. Initial runs on enable, when the network time arrives and
 * during a claim. Both the plain and the video button end in SignIn, which records the claim
 * before JianLi pays it.
 */
#include "menus/SignInView.h"

#include <string>

#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "data/PlayerPrefsSaveKey.h"
#include "data/SignInData.h"
#include "menus/SignInEntity.h"
#include "pagekit/PageButtons.h"
#include "pagekit/RewardOrTip.h"
#include "platform/core/HtmlColour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "services/time/GameTimer.h"

namespace {

constexpr std::int32_t kCycleDays = 7;
constexpr float kCloseDelaySeconds = 2.0f;
// Positions in Entity->buttons; the close button at 0 is left out so that UpdateAd never hides it.
constexpr std::size_t kSignInButtons[] = {1, 2};
// Keys of the page's own texts.
constexpr const char* kDayText = "DiJiTian";
constexpr const char* kWaitingText = "DengDaiShiJian";
constexpr const char* kTomorrowText = "MingTianZaiLai";

/// The day of the cycle that sign-in number `signIns` + 1 claims. A stored count is outside
/// data, so a negative one still lands inside the cycle.
std::int32_t CycleDay(std::int32_t signIns) {
  // In C++ the remainder of a negative number is not positive, so a cycle is added and the result
  // reduced again: -1 stays -1, becomes 6 and stays 6, while 9 becomes 2, then 9, then 2.
  return (signIns % kCycleDays + kCycleDays) % kCycleDays;
}

std::string Text(const char* key) {
  return LanguageManager::Instance().LanguageSetUIText(key).value_or("");
}

}  // namespace

void SignInView::OnCreated() {
  // The first colour marks the slot that can be claimed now, the second is for the other slots.
  colors = {*engine::ParseHtmlColour("#FFDB7C"), *engine::ParseHtmlColour("#FFFFFF")};
  Entity = engine::HandleOf(G->GetComponent<SignInEntity>());
  if (!Entity) return;
  BindButtons(Entity->buttons,
              {[this] { GuanBi(); }, [this] { QianDao(); }, [this] { QianDao1(); }});
  const std::string day = Text(kDayText);
  for (std::size_t i = 0; i < Entity->days.size(); ++i) {
    if (!Entity->days[i]) continue;
    std::string name = day;
    // Slots count from 0 and days from 1, so slot 2 turns "Day {0}" into "Day 3". A text without
    // the mark is shown as it is.
    if (const std::size_t at = name.find("{0}"); at != std::string::npos)
      name.replace(at, 3, std::to_string(i + 1));
    Entity->days[i]->SetText(name);
  }
}

void SignInView::OnEnabled() {
  Initial();
}

bool SignInView::CanSignIn() {
  const GameTimer& timer = GameTimer::Instance();
  if (!timer.TimeStamp_Bool()) return false;
  const DateTime last = timer.Transformation(std::int64_t(SignInData::Instance().GameLoginTime));
  return !GameTimer::IsSameDay(last, timer.TimeStamp_DateTime(), 0);
}

// Works everything out again from the stored record, so it can be called as often as needed.
void SignInView::Initial() {
  if (!Entity) return;
  const bool signInPossible = CanSignIn();
  for (std::size_t i = 0; i < Entity->gameObjects.size(); ++i) ShowSlot(i, signInPossible);
  UpdateAd();
}

void SignInView::ShowSlot(std::size_t i, bool signInPossible) {
  if (i < Entity->texts.size() && i < Entity->qians.size() && Entity->texts[i])
    Entity->texts[i]->SetText(std::to_string(Entity->qians[i]));
  engine::GameObject* slot = Entity->gameObjects[i].Get();
  if (!slot) return;
  // BonusDays counts all sign-ins, not just this cycle's. After 9 of them toClaim is 2, so slots 0
  // and 1 show as claimed; after 7 it is 0 and the row starts again with none claimed.
  const auto toClaim = std::size_t(CycleDay(SignInData::Instance().BonusDays));
  const bool claimed = i < toClaim;
  if (auto* image = slot->GetComponent<engine::Image>())
    image->color = i == toClaim && signInPossible ? colors[0] : colors[1];
  if (engine::GameObject* mark = slot->FindChild("Image1")) mark->SetActive(claimed);
  if (engine::GameObject* reward = slot->FindChild("XianShi")) reward->SetActive(!claimed);
}

void SignInView::UpdateAd() {
  if (!Entity) return;
  const bool signInPossible = CanSignIn();
  for (std::size_t i : kSignInButtons)
    if (i < Entity->buttons.size() && Entity->buttons[i])
      Entity->buttons[i]->GetGameObject().SetActive(signInPossible);
  if (!Entity->statusLine) return;
  if (signInPossible)
    Entity->statusLine->SetText("");
  else
    Entity->statusLine->SetText(
        Text(GameTimer::Instance().TimeStamp_Bool() ? kTomorrowText : kWaitingText));
}

void SignInView::QianDao() {
  SignIn(1);
}

void SignInView::QianDao1() {
  // A video that could pay nothing is not worth watching.
  if (!CanSignIn()) {
    Initial();
    return;
  }
  ShowRewardOrTip(*this, [this] { QianDao11(); });
}

void SignInView::QianDao11() {
  SignIn(2);
}

void SignInView::SignIn(std::int32_t multiplier) {
  // Tested again at the moment of claiming, since the page was drawn earlier and a video may have
  // run in between.
  if (!CanSignIn()) {
    Initial();
    return;
  }
  SignInData& record = SignInData::Instance();
  // Recorded before paying: a repeated call on the same day then stops at CanSignIn, and JianLi
  // counts on the raised number.
  record.BonusDays += 1;
  record.GameLoginTime = GameTimer::Instance().TimeStamp_Int();
  Initial();
  JianLi(multiplier);
}

void SignInView::JianLi(std::int32_t multiplier) {
  // The count is already raised, so one is taken off to find the slot just claimed: after the 8th
  // sign-in, 7 gives slot 0. A slot without a reward entry adds no coins.
  const auto claimed = std::size_t(CycleDay(SignInData::Instance().BonusDays - 1));
  if (Entity && claimed < Entity->qians.size())
    GoodsData::Instance().Money += multiplier * Entity->qians[claimed];
  Publish(PlayerPrefsSaveKey::Money);
}

void SignInView::GuanBi() {
  Hide(G.Get(), kCloseDelaySeconds);
}

bool SignInView::Back() {
  GuanBi();
  return true;
}
