#include "gameplay/ball/RollingSoundView.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "gameplay/ball/LeadView.h"
#include "gameplay/ball/RollingSoundEntity.h"
#include "gameplay/clock/GameTimeView.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AudioClass.h"

namespace {

/// Touches come every physics step (0.02 s) while the ball is on the ground; a gap of a few
/// steps is a hop or a fall.
constexpr double kGrounded = 0.1;
/// How quickly the volume follows, per second.
constexpr float kFollowRate = 12.0f;

}  // namespace

void RollingSoundView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<RollingSoundEntity>());
  Key = "RollingSound" + std::to_string(G->InstanceId());
}

void RollingSoundView::OnStarted() {
  Add_Updata(Key, [this] { Follow(engine::Runtime::Get().GetClock().DeltaTime()); });
}

float RollingSoundView::Target() const {
  if (!Entity || !GameTimeView::kaiShiYouXi) return 0.0f;
  auto lead = GetClassObject<LeadView>(G.Get());
  auto* body = G->GetComponent<engine::Rigidbody>();
  if (!lead || !body || LeadView::Now() - lead->lastTouch > kGrounded) return 0.0f;
  glm::vec3 velocity = body->Velocity();
  float speed = glm::length(glm::vec2(velocity.x, velocity.z));
  return Entity->volume * std::clamp(speed / std::max(Entity->topSpeed, 0.1f), 0.0f, 1.0f);
}

void RollingSoundView::Follow(float seconds) {
  if (!Entity) return;
  engine::AudioSource* source = Entity->source.Get();
  if (!source) return;
  level_ += (Target() - level_) * std::min(1.0f, seconds * kFollowRate);
  source->SetVolume(level_);
  source->SetMute(SDK::AudioClass::Instance().State(false));
}
