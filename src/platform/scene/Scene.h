#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/time/Routine.h"

namespace engine {

class Template;

/// The live scene: owns the root objects, creates every object, drives the behaviour callbacks
/// and removes destroyed objects at the end of the frame.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// A new active object with a plain Transform, under `parent` (nullptr: a scene root).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  /// A live deep copy of `source` under `parent`, named after it + "(Clone)"; see Template.
  GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);
  /// Removes `object` with its whole subtree at the end of the frame; until then it stays readable
  /// and IsDestroyed() is true. Asking twice is harmless.
  void Destroy(GameObject& object);

  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
  /// The root object named `name`, or nullptr.
  GameObject* FindRoot(std::string_view name) const;

  /// Start of every awoken behaviour that is active and enabled and has not started yet.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void NotifyApplicationPause(bool paused);
  /// Resumes the routines whose wait is over (once per frame, after the frame callbacks).
  void ResumeRoutines();
  /// Removes the objects destroyed this frame; their handles read null afterwards.
  void FlushDestroyed();
  /// Runs `listener` after every FlushDestroyed that removed objects, so that what lives beside
  /// the scene and refers to them (the framework's Views) can go with them.
  void AddRemovalListener(std::function<void()> listener);

  RoutineRunner& Routines() { return routines_; }

 private:
  friend class GameObject;
  friend class Transform;

  void RegisterAwoken(Behaviour& behaviour);
  std::vector<std::shared_ptr<GameObject>>& SiblingsOf(GameObject& object);
  template <class Callback>
  void ForEachLiveBehaviour(Callback&& callback);

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<Component>> behaviours_;  // Awoken behaviours in awake order.
  std::vector<std::shared_ptr<GameObject>> pendingDestroy_;
  std::vector<std::function<void()>> removalListeners_;
  RoutineRunner routines_;
};

/// Process-wide source of instance ids: unique for the run, never reused.
std::int32_t NextInstanceId();

}  // namespace engine
