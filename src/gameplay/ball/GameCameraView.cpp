/*
 * Places the camera by the configured local offset, then measures the world offset at start and
 * reapplies it in a late loop.
 */
#include "gameplay/ball/GameCameraView.h"

#include <string>

#include "gameplay/ball/GameCameraEntity.h"
#include "platform/scene/GameObject.h"

void GameCameraView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<GameCameraEntity>());
  if (!Entity) return;
  if (engine::GameObject* ball = Entity->_Sphere.Get())
    transform().SetLocalPosition(ball->GetTransform().LocalPosition() + Entity->position);
}

void GameCameraView::OnStarted() {
  if (!Entity) return;
  if (engine::GameObject* ball = Entity->_Sphere.Get())
    vector3 = transform().Position() - ball->GetTransform().Position();
  // The instance id keeps the loop keys of several cameras apart. Follow uses Entity unchecked,
  // relying on the early return above.
  Add_Late("GameCameraView" + std::to_string(G->InstanceId()), [this] { Follow(); });
}

void GameCameraView::Follow() {
  if (engine::GameObject* ball = Entity->_Sphere.Get())
    transform().SetPosition(ball->GetTransform().Position() + vector3);
}
