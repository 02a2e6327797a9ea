/*
 * Sets up the ground for mechanism tests: component types are registered, process-wide play state
 * is at rest, JSON templates become live objects and time moves in fixed steps. The same reset
 * runs in the constructor and in the destructor, so a test neither starts from what an earlier one
 * left behind nor leaves its own clock or teleport state to the next.
 */
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

#include <gtest/gtest.h>

#include "framework/BaseActivity.h"
#include "framework/FrameworkTypes.h"
#include "gameplay/clock/ClockTypes.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/contact/ContactTypes.h"
#include "gameplay/mechanisms/ChuanSongView.h"
#include "gameplay/mechanisms/MechanismsTypes.h"
#include "level/LevelTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Template.h"
#include "platform/time/Clock.h"

namespace mechanismstest {

void RegisterMechanismsTypes() {
  engine::RegisterPhysicsComponents();
  RegisterFrameworkTypes();
  RegisterGameplayContactTypes();
  RegisterGameplayClockTypes();
  RegisterLevelTypes();
  RegisterGameplayMechanismsTypes();
}

MechanismsTest::MechanismsTest() {
  RegisterMechanismsTypes();
  ResetPlayState();
}

MechanismsTest::~MechanismsTest() {
  ResetPlayState();
}

void MechanismsTest::ResetPlayState() {
  ResetFrameworkStateForTests();
  GameTimeView::ResetForTests();
  ChuanSongView::ResetForTests();
}

engine::GameObject& MechanismsTest::Spawn(const nlohmann::json& json, engine::GameObject* parent) {
  auto source = engine::Template::FromJson(json, "Test", &Runtime().GetResources());
  // The framework takes a parent transform, so a missing parent object is passed on as null
  // instead of being dereferenced.
  return *BaseActivity::_Instantiate(source, parent ? &parent->GetTransform() : nullptr);
}

void MechanismsTest::Step() {
  Runtime().Step(engine::Clock::kFixedDeltaTime);
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace mechanismstest
