#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/Timers.h"

namespace engine {

struct RuntimeOptions {
  /// No window, no audio device, a fixed frame time.
  bool headless = true;
  /// The built content folder (holding resources/ and packaged/).
  std::filesystem::path contentDir;
  /// Where preferences, the log and analytics live.
  std::filesystem::path userDataDir;
  /// Frame time of headless runs, in seconds.
  float fixedFrameTime = 1.0f / 60.0f;
};

/// A part of the engine that takes a slot in every frame: input, physics, drawing.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  /// Start of the frame: read input events.
  virtual void BeginFrame() {}
  /// One fixed step, after the physics-step callbacks: step the world, deliver contacts.
  virtual void PhysicsStep(float /*seconds*/) {}
  /// After the late callbacks.
  virtual void Draw() {}
};

/// One run of the engine: the scene, the clocks, the timers, the resources and the frame systems.
/// There is one current runtime at a time (tests make a fresh one per case).
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Get();
  static bool Exists();

  const RuntimeOptions& Options() const { return options_; }
  Scene& GetScene() { return *scene_; }
  Clock& GetClock() { return clock_; }
  Timers& GetTimers() { return timers_; }
  Resources& GetResources() { return resources_; }

  /// The run's single T (the preference store, the audio device, ...), made on first use as
  /// T(Runtime&) and kept until the runtime ends, after the scene is gone.
  template <class T>
  T& Service();

  /// Systems run in the order they were added; they are removed before the scene is torn down.
  void AddSystem(std::shared_ptr<FrameSystem> system);
  template <class T>
  T* FindSystem() const;

  /// One frame: tasks and input, due physics steps (callbacks, then the step), frame callbacks,
  /// routines, timers, late callbacks, drawing, then the removal of destroyed objects.
  void Step(float frameSeconds);
  /// Steps `frames` frames of the fixed frame time.
  void StepFrames(int frames);

  /// Runs `task` on the main loop at the start of the next frame; callable from any thread.
  void Post(std::function<void()> task);
  /// The application went to the background (true) or came back (false).
  void NotifyApplicationPause(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  void RunPosted();

  RuntimeOptions options_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  Clock clock_;
  Timers timers_;
  Resources resources_;
  std::vector<std::shared_ptr<FrameSystem>> systems_;
  std::unique_ptr<Scene> scene_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  bool quitRequested_ = false;
};

template <class T>
T& Runtime::Service() {
  auto it = services_.find(typeid(T));
  if (it == services_.end()) it = services_.emplace(typeid(T), std::make_shared<T>(*this)).first;
  return *static_cast<T*>(it->second.get());
}

template <class T>
T* Runtime::FindSystem() const {
  for (const auto& system : systems_)
    if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
  return nullptr;
}

}  // namespace engine
