/*
 * Makes the ball's components, the joystick, the follow camera and the rolling sound known by
 * name. Components go to the ComponentRegistry with the fields listed by name, while Views and the
 * Listen go to the ViewRegistry.
 */
#include "gameplay/ball/BallTypes.h"

#include "framework/ViewRegistry.h"
#include "gameplay/ball/GameCameraEntity.h"
#include "gameplay/ball/GameCameraView.h"
#include "gameplay/ball/LeadEntity.h"
#include "gameplay/ball/LeadView.h"
#include "gameplay/ball/RollingSoundEntity.h"
#include "gameplay/ball/RollingSoundView.h"
#include "gameplay/ball/UIJoystick.h"
#include "gameplay/ball/YiDongEntity.h"
#include "gameplay/ball/YiDongListen.h"
#include "gameplay/ball/YiDongView.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

void RegisterGameplayBallTypes() {
  // A ballBody value set through this field does not last on an object with a LeadView:
  // LeadView::OnCreated replaces it with the Rigidbody found on its own object.
  engine::ComponentRegistry::Register<YiDongEntity>("YiDongEntity")
      .Field("gyroBool", &YiDongEntity::gyroBool)
      .Field("WeiYiXiangLiang", &YiDongEntity::WeiYiXiangLiang)
      .Field("beishu", &YiDongEntity::beishu)
      .Field("horizontal", &YiDongEntity::horizontal)
      .Field("vertical", &YiDongEntity::vertical)
      .Field("horizontal1", &YiDongEntity::horizontal1)
      .Field("vertical1", &YiDongEntity::vertical1)
      .Field("ballBody", &YiDongEntity::ballBody);
  engine::ComponentRegistry::Register<LeadEntity>("LeadEntity");
  engine::ComponentRegistry::Register<UIJoystick>("UIJoystick")
      .Field("target", &UIJoystick::target)
      .Field("radius", &UIJoystick::radius)
      .Field("isDragging", &UIJoystick::isDragging)
      .Field("thumb", &UIJoystick::thumb);
  // GameCameraView adds `position` to the ball's local position when it is created; with `_Sphere`
  // unset it leaves the camera where it is.
  engine::ComponentRegistry::Register<GameCameraEntity>("GameCameraEntity")
      .Field("_Sphere", &GameCameraEntity::_Sphere)
      .Field("position", &GameCameraEntity::position);
  ViewRegistry::RegisterView<YiDongView>("YiDongView", "BaseActivity");
  ViewRegistry::RegisterListen<YiDongListen>("YiDongListen");
  ViewRegistry::RegisterView<GameCameraView>("GameCameraView", "BaseActivity");
  // LeadView looks for YiDongEntity on its own object; without it, speed pads and jump pads still
  // sound but do not move the ball.
  ViewRegistry::RegisterView<LeadView>("LeadView", "BaseActivity");
  engine::ComponentRegistry::Register<RollingSoundEntity>("RollingSoundEntity")
      .Field("source", &RollingSoundEntity::source)
      .Field("topSpeed", &RollingSoundEntity::topSpeed)
      .Field("volume", &RollingSoundEntity::volume);
  ViewRegistry::RegisterView<RollingSoundView>("RollingSoundView", "BaseActivity");
}
