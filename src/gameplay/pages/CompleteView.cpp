/*
 * Runs the page shown after a win. OnCreated wires the buttons and fetches the level's row into
 * Param; OnStarted then calls Settle, which needs that row to update the level records, pay the
 * reward and grade the time. The buttons leave through LevelRoute, and checkpoint_int in
 * CheckpointData says which level is settled, replayed or followed.
 */
#include "gameplay/pages/CompleteView.h"

#include <cstdio>

#include "data/CheckpointData.h"
#include "data/GoodsData.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/CompleteEntity.h"
#include "gameplay/pages/LevelRoute.h"
#include "pagekit/PageButtons.h"
#include "platform/scene/GameObject.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/audio/AudioClass.h"

namespace {

constexpr std::int32_t kWinSound = 16;

}  // namespace

void CompleteView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<CompleteEntity>());
  if (Entity)
    BindButtons(Entity->buttons,
                {[this] { FanHui(); }, [this] { CongXing(); }, [this] { XiaYiGuan(); }});
  const std::int32_t level = Data<CheckpointData>::Instance().checkpoint_int;
  Param = LevelRoute::Row(level);
  TuoZhan::Instance().JiLi();
  SDK::AnalyticsReporter::Instance().FinishLevel(level);
}

void CompleteView::OnStarted() {
  SDK::AudioClass::Instance().Play_SoundEffects(kWinSound);
  Settle();
}

void CompleteView::Settle() {
  CheckpointData& progress = Data<CheckpointData>::Instance();
  const std::int32_t level = progress.checkpoint_int;
  SetText(0, std::to_string(level));
  SetText(1, ShiJianUI());
  // Without its row the level can be neither graded nor paid for; the buttons still lead on.
  if (!Param) {
    SetText(2, "0");
    return;
  }
  // Records are looked up one below the level number: level 5 is Find(4), and Find(5) is level 6.
  if (CheckpointData::Checkpoint* current = progress.Find(level - 1)) current->State = 2;
  CheckpointData::Checkpoint* next = progress.Find(level);
  // State 0 on the next level doubles as the mark that the reward is still unpaid. Raising it to 1
  // makes a replay pay 0, and a next level already at 2 is not put back to 1.
  const bool firstTime = next && next->State == 0;
  if (firstTime) {
    next->State = 1;
    Data<GoodsData>::Instance().Money += Param->Reward;
  }
  SetText(2, std::to_string(firstTime ? Param->Reward : 0));
  // The stored grade only rises; a −1 grade never lowers it.
  const int grade = Star();
  if (CheckpointData::Checkpoint* current = progress.Find(level - 1))
    if (current->Grade < grade) current->Grade = grade;
}

int CompleteView::Star() {
  if (!Param) return -1;
  const float t = GameTimeView::timeSpend;
  // With limits Star3 = 30, Star2 = 60, Star1 = 90 and Star0 = 120, a time of 45 grades 2, 100
  // stays at −1 and 130 grades 0.
  int grade = -1;
  if (t > float(Param->Star0))
    grade = 0;
  else if (t <= float(Param->Star3))
    grade = 3;
  else if (t <= float(Param->Star2))
    grade = 2;
  else if (t <= float(Param->Star1))
    grade = 1;
  // The sign is tested before the cast, as −1 would turn into a huge index.
  if (grade >= 0 && Entity && Entity->image && std::size_t(grade) < Entity->sprites.size())
    Entity->image->sprite = Entity->sprites[std::size_t(grade)];
  return grade;
}

std::string CompleteView::ShiJianUI() const {
  // 3725.9 s is cut to 3725, leaves 125 after the hour, and reads "02:05".
  const int s = int(GameTimeView::timeSpend) % 3600;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
  return text;
}

void CompleteView::FanHui() {
  LevelRoute::ToMenu();
}

void CompleteView::CongXing() {
  LevelRoute::Play(Data<CheckpointData>::Instance().checkpoint_int);
}

void CompleteView::XiaYiGuan() {
  CheckpointData& progress = Data<CheckpointData>::Instance();
  // There is no level file past the last level: the player picks another one instead.
  if (LevelRoute::IsLast(progress.checkpoint_int)) {
    LevelRoute::ToLevelSelect();
    return;
  }
  // Raised before Play, since the HUD and this page read the level number from here when they
  // start.
  progress.checkpoint_int += 1;
  LevelRoute::Play(progress.checkpoint_int);
  // Play has no music call of its own, unlike Enter, so the new track is asked for here.
  SDK::AudioClass::Instance().SuiJi_BeiJing();
}

void CompleteView::SetText(std::size_t index, const std::string& value) {
  if (Entity && index < Entity->texts.size() && Entity->texts[index])
    Entity->texts[index]->SetText(value);
}

bool CompleteView::Back() {
  FanHui();
  return true;
}
