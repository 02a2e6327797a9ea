#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Handle.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;

/// Base of everything that sits on a scene object. Components are created only through
/// GameObject::AddComponent (or a template) and are owned by their object.
class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  /// The registered type name ("Image", "CheckpointEntity"); empty for an unregistered class.
  std::string_view TypeName() const;
  int InstanceId() const { return instanceId_; }

  /// The first component of type T on the same object.
  template <class T>
  T* GetComponent() const;

 protected:
  Component();

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;  // The owner outlives its components.
  int instanceId_;
};

/// A component with an enabled flag and the engine callbacks. Callbacks run only while the
/// behaviour is enabled and its object active in the hierarchy; Awake runs once, when the object
/// is first active in the hierarchy, and Start once, before the first frame callback. OnEnable
/// runs each time the behaviour becomes enabled and active (the first time right after Awake),
/// OnDisable each time it stops being either; a destroyed behaviour's destructor tidies up
/// instead.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Runs `routine` on this behaviour from the next routine pass on; refused (error line, no run)
  /// when the object is not active in the hierarchy. Starting a routine that already runs here
  /// does nothing.
  bool StartRoutine(const Routine& routine);
  /// Stops `routine` where it waits; its frame is freed once nothing refers to it.
  void StopRoutine(const Routine& routine);
  void StopAllRoutines();

  bool Awoken() const { return awoken_; }
  bool Started() const { return started_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  /// `paused` is true when the application goes to the background, false when it returns.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  Behaviour() = default;

 private:
  friend class Scene;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace engine
