#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "tests/support/TestRuntime.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace mechanismstest {

/// Registers the framework, physics, contact, clock, level and mechanism types.
void RegisterMechanismsTypes();

/// A headless runtime with the framework, physics, contact, clock, level and mechanism types
/// registered and every process-wide play value at rest. The game clock stands (no play), so a
/// test sets `GameTimeView::timeSpend` itself.
class MechanismsTest : public testsupport::RuntimeTest {
 protected:
  MechanismsTest();
  ~MechanismsTest() override;
  /// Copies a template written as JSON through the framework, as the level loader does.
  engine::GameObject& Spawn(const nlohmann::json& json, engine::GameObject* parent = nullptr);
  /// One frame with exactly one physics step.
  void Step();

 private:
  static void ResetPlayState();
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f);

}  // namespace mechanismstest
