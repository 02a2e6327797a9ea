/*
 * Spawns and plays the sparks of a taken coin. At creates the burst at the coin's place, under the
 * same parent. OnStarted then records how the children were laid out and adds Advance to the frame
 * loop, where the children are posed from that record until the time is up.
 */
#include "gameplay/mechanisms/CoinBurstView.h"

#include <algorithm>

#include "gameplay/mechanisms/CoinBurstEntity.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

constexpr std::string_view kTemplate = "Prefabs/Pieces/CoinBurst";

}  // namespace

void CoinBurstView::At(const engine::GameObject& coin) {
  auto source = engine::Runtime::Get().GetResources().LoadTemplate(kTemplate);
  if (!source) return;
  const engine::Transform& place = coin.GetTransform();
  engine::GameObject* burst = _Instantiate(source, place.Parent());
  if (burst) burst->GetTransform().SetPosition(place.Position());
}

void CoinBurstView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<CoinBurstEntity>());
  Key = "CoinBurst" + std::to_string(G->InstanceId());
}

void CoinBurstView::OnStarted() {
  for (int i = 0; i < G->ChildCount(); ++i) {
    const engine::Transform& spark = G->Child(i).GetTransform();
    sparks_.push_back({spark.LocalPosition(), spark.LocalScale()});
  }
  Add_Updata(Key, [this] { Advance(engine::Runtime::Get().GetClock().DeltaTime()); });
}

void CoinBurstView::Advance(float seconds) {
  if (!Entity) return;
  elapsed_ += seconds;
  // The floor of 0.001 s keeps a zero or negative duration out of the division; the cap ends t at
  // exactly 1.
  float t = std::min(elapsed_ / std::max(Entity->duration, 1e-3f), 1.0f);
  // Out fast and slowing (a quadratic ease-out), shrinking as they go.
  float out = 1.0f + (Entity->reach - 1.0f) * (1.0f - (1.0f - t) * (1.0f - t));
  // With reach 3, t = 0.5 gives out = 1 + 2 × 0.75 = 2.5, at half scale.
  for (int i = 0; i < G->ChildCount() && i < int(sparks_.size()); ++i) {
    engine::Transform& spark = G->Child(i).GetTransform();
    spark.SetLocalPosition(sparks_[std::size_t(i)].start * out);
    spark.SetLocalScale(sparks_[std::size_t(i)].scale * (1.0f - t));
  }
  if (t >= 1.0f) _Destroy();
}
