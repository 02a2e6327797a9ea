/*
 * Shows queued messages one at a time: Add starts the chain when it is idle, and each countdown
 * calls Next until the queue is empty. Two messages added together show at 0 s and 2 s, and the
 * page goes at 5 s.
 */
#include "pagekit/TipsView.h"

#include "data/LanguageManager.h"
#include "pagekit/TipsEntity.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kMessageSeconds = 2.0f;
constexpr float kLingerSeconds = 1.0f;

}  // namespace

void TipsView::ShowText(std::int32_t textId) {
  auto tips = GetClassObject<TipsView>(ShowPage<TipsView>(UIType::Normal));
  if (tips) tips->Add(LanguageManager::Instance().LanguageSetUIText(textId).value_or(""));
}

void TipsView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<TipsEntity>());
  // The countdown's callback holds a bare `this`, so it must end with the view.
  AtEnd([this] { CancelTimer(); });
}

void TipsView::Add(const std::string& text) {
  q.push(text);
  if (!isShow) Next();
}

void TipsView::Next() {
  // The countdown that led here has fired, so its id is forgotten.
  timer = 0;
  if (q.empty()) {
    isShow = false;
    BaseActivityUI::Hide(G.Get(), kLingerSeconds);
    return;
  }
  isShow = true;
  if (Entity && Entity->t) Entity->t->SetText(q.front());
  q.pop();
  timer = engine::Runtime::Get().GetTimers().Start(kMessageSeconds, [this] { Next(); });
}

void TipsView::Hide() {
  CancelTimer();
  // Without this the next Add would wait for a countdown that no longer runs.
  isShow = false;
  BaseActivityUI::Hide();
}

void TipsView::CancelTimer() {
  if (timer != 0) engine::Runtime::Get().GetTimers().Cancel(timer);
  timer = 0;
}
