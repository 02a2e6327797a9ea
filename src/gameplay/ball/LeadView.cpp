#include "gameplay/ball/LeadView.h"

#include <glm/vec3.hpp>
#include <string_view>

#include "data/PlayerPrefsSaveKey.h"
#include "framework/ui/BaseActivityUI.h"
#include "gameplay/ball/YiDongEntity.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/contact/CollisionListener.h"
#include "gameplay/mechanisms/CoinBurstView.h"
#include "gameplay/pages/OverView.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AudioClass.h"

namespace {

constexpr std::int32_t kJumpSound = 5;
constexpr std::int32_t kCoinSound = 4;
constexpr std::int32_t kLandSound = 11;
constexpr std::int32_t kFallSound = 12;
constexpr std::int32_t kPadSound = 13;
/// Touches further apart than this, in seconds, mean the ball was in the air between them.
constexpr double kAirborne = 0.3;
/// A speed pad's whoosh sounds again only after the ball has been off pads this long.
constexpr double kPadRepeat = 0.6;
const glm::vec3 kJumpVelocity{0.0f, 10.0f, 0.0f};

/// The push of a speed pad by its yaw. Only exact quarter turns push: the yaw is compared for
/// equality, so a pad at 45° or one whose yaw reads 89.99° does nothing.
struct PadPush {
  float yaw;
  glm::vec3 force;
};
const PadPush kPadPushes[] = {
    {0.0f, {0.0f, 0.0f, -50.0f}},
    {90.0f, {-50.0f, 0.0f, 0.0f}},
    {180.0f, {0.0f, 0.0f, 50.0f}},
    {270.0f, {50.0f, 0.0f, 0.0f}},
};

bool Has(const engine::GameObject& object, std::string_view word) {
  return object.Name().find(word) != std::string::npos;
}

}  // namespace

void LeadView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<YiDongEntity>());
  if (Entity) Entity->ballBody = engine::HandleOf(G->GetComponent<engine::Rigidbody>());
}

void LeadView::OnStarted() {
  CollisionListener& relay = CollisionListener::Of(*this);
  relay.actionCollisionStay = [this](const engine::Collision& collision) { Touching(collision); };
  relay.actionTriggerEnter = [this](engine::Collider& other) { Entering(other); };
  lastTouch = Now();
}

double LeadView::Now() {
  return engine::Runtime::Get().GetClock().Time();
}

void LeadView::Touching(const engine::Collision& collision) {
  engine::Rigidbody* body = Entity ? Entity->ballBody.Get() : nullptr;
  const engine::GameObject& other = *collision.gameObject;
  const double now = Now();
  if (now - lastTouch > kAirborne) SDK::AudioClass::Instance().Play_SoundEffects(kLandSound);
  lastTouch = now;
  if (Has(other, "JinTai_JIaSu")) {
    if (now - lastPad_ > kPadRepeat) SDK::AudioClass::Instance().Play_SoundEffects(kPadSound);
    lastPad_ = now;
    const float yaw = other.GetTransform().EulerAngles().y;
    for (const PadPush& pad : kPadPushes) {
      if (yaw != pad.yaw) continue;
      if (body) body->AddForce(pad.force, engine::ForceMode::Force);
      break;
    }
  } else if (Has(other, "JinTai_TiaoYue")) {
    if (body) body->SetVelocity(kJumpVelocity);
    SDK::AudioClass::Instance().Play_SoundEffects(kJumpSound);
  } else if (Has(other, "Cube")) {
    // The ball rides with the block's group, so moving platforms carry it.
    G->GetTransform().SetParent(other.GetTransform().Parent(), true);
  }
}

void LeadView::Entering(engine::Collider& other) {
  engine::GameObject& object = other.GetGameObject();
  if (Has(object, "Coin")) {
    _SetActive(false, &object);
    CoinBurstView::At(object);
    Publish(PlayerPrefsSaveKey::TotalCoins);
    SDK::AudioClass::Instance().Play_SoundEffects(kCoinSound);
  } else if (Has(object, "SiWan")) {
    SDK::AudioClass::Instance().Play_SoundEffects(kFallSound);
    BaseActivityUI::ShowPage<OverView>(BaseActivityUI::UIType::Normal);
    GameTimeView::kaiShiYouXi = false;
    if (engine::Rigidbody* body = Entity ? Entity->ballBody.Get() : nullptr)
      body->SetKinematic(true);
  }
}
