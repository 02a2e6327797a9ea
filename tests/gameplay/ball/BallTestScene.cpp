/*
 * Sets up the scene that the ball tests share and gives them short ways into it. The constructor
 * registers the component types, puts the static play state to rest, then spawns the ball from
 * JSON through the framework. The accessors look their component up from the ball on each call, so
 * they need the ball to be alive.
 */
#include "tests/gameplay/ball/BallTestScene.h"

#include "data/SetUpData.h"
#include "framework/BaseActivity.h"
#include "framework/FrameworkTypes.h"
#include "framework/ui/BaseActivityUI.h"
#include "framework/ui/PagesTypes.h"
#include "gameplay/ball/BallTypes.h"
#include "gameplay/ball/UIJoystick.h"
#include "gameplay/ball/YiDongEntity.h"
#include "gameplay/ball/YiDongView.h"
#include "gameplay/clock/ClockTypes.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/contact/ContactTypes.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Template.h"
#include "platform/ui/UiComponents.h"

namespace balltest {

BallTest::BallTest() {
  engine::RegisterUiComponents();
  engine::RegisterPhysicsComponents();
  RegisterFrameworkTypes();
  RegisterPagesTypes();
  RegisterGameplayContactTypes();
  RegisterGameplayClockTypes();
  RegisterGameplayBallTypes();
  // Static values outlive a test, so they are cleared before the ball exists and its components
  // start from rest.
  ResetPlayState();
  ball_ = &Spawn({{"name", "Sphere"},
                  {"components",
                   {{{"type", "Rigidbody"}, {"useGravity", false}},
                    {{"type", "SphereCollider"}},
                    {{"type", "YiDongEntity"}},
                    {{"type", "LeadEntity"}}}}});
}

// Clears the statics again, so that a test which left play running or the joystick pushed doesn't
// pass that on.
BallTest::~BallTest() {
  ResetPlayState();
}

void BallTest::ResetPlayState() {
  ResetFrameworkStateForTests();
  BaseActivityUI::ResetForTests();
  GameTimeView::ResetForTests();
  UIJoystick::ResetForTests();
  SetUpData::ResetForTests();
}

engine::GameObject& BallTest::Spawn(const nlohmann::json& json, engine::GameObject* parent) {
  auto source = engine::Template::FromJson(json, "Test", &Runtime().GetResources());
  return *BaseActivity::_Instantiate(source, parent ? &parent->GetTransform() : nullptr);
}

// A frame as long as the fixed step leaves no remainder, so n calls give n physics steps.
void BallTest::Step() {
  Runtime().Step(engine::Clock::kFixedDeltaTime);
}

engine::GameObject& BallTest::ball() {
  return *ball_;
}
engine::Rigidbody& BallTest::body() {
  return *ball_->GetComponent<engine::Rigidbody>();
}
YiDongEntity& BallTest::entity() {
  return *ball_->GetComponent<YiDongEntity>();
}
// The view is no component of the ball; the framework finds it by the object it belongs to.
YiDongView& BallTest::controller() {
  return *BaseActivity::GetClassObject<YiDongView>(ball_);
}
engine::Input& BallTest::device() {
  return Runtime().Service<engine::Input>();
}

}  // namespace balltest
