/*
 * Advances the shared play time once per frame and refreshes the display in the same late step, so
 * the text already includes the frame just added.
 */
#include "gameplay/clock/GameTimeView.h"

#include <cstdio>
#include <string>

#include "gameplay/clock/GameTimeEntity.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"

void GameTimeView::ShiJianUI() {
  // The fraction is cut off, not rounded: 3725.9 becomes 3725, split into hour 1, minute 2, second
  // 5 and shown as "02:05".
  const auto t = std::int32_t(timeSpend);
  hour = t / 3600;
  minute = (t - hour * 3600) / 60;
  second = t - minute * 60 - hour * 3600;
  if (!Entity || !Entity->text) return;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", int(minute), int(second));
  Entity->text->SetText(text);
}

void GameTimeView::ResetForTests() {
  timeSpend = 0.0f;
  kaiShiYouXi = false;
}

void GameTimeView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<GameTimeEntity>());
}

void GameTimeView::OnEnabled() {
  kaiShiYouXi = false;
}

void GameTimeView::OnStarted() {
  // The instance id keeps the step's id distinct for each clock object.
  Add_Late("GameTime" + std::to_string(G->InstanceId()), [this] { ClockStep(); });
}

void GameTimeView::OnDestroyed() {
  timeSpend = 0.0f;
}

void GameTimeView::ClockStep() {
  if (kaiShiYouXi) timeSpend += engine::Runtime::Get().GetClock().DeltaTime();
  ShiJianUI();
}
