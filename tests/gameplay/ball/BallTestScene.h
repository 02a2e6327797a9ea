#pragma once

#include <nlohmann/json.hpp>

#include "tests/support/TestRuntime.h"

class YiDongEntity;
class YiDongView;

namespace engine {
class GameObject;
class Input;
class Rigidbody;
}  // namespace engine

namespace balltest {

/// A headless runtime with the framework, physics, clock and ball types registered, every
/// process-wide play value at rest, and a ball composed through the framework: "Sphere" at the
/// origin, without gravity, so only the game's own pushes move it.
class BallTest : public testsupport::RuntimeTest {
 protected:
  BallTest();
  ~BallTest() override;

  /// Copies a template written as JSON through the framework, as the level loader does.
  engine::GameObject& Spawn(const nlohmann::json& json, engine::GameObject* parent = nullptr);
  /// One frame with exactly one physics step.
  void Step();

  engine::GameObject& ball();
  engine::Rigidbody& body();
  YiDongEntity& entity();
  YiDongView& controller();
  engine::Input& device();

 private:
  static void ResetPlayState();
  engine::GameObject* ball_ = nullptr;
};

}  // namespace balltest
