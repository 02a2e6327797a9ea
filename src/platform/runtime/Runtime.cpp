/*
 * Owns the current run of the engine and fixes the order of work within a frame. Step advances the
 * clock, runs posted tasks, then leads the systems, scene and timers through their phases. Other
 * code reaches the run through Get, which needs a living Runtime.
 */
#include "platform/runtime/Runtime.h"

#include <cassert>

namespace engine {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), resources_(options_.contentDir) {
  assert(!current && "only one runtime at a time");
  // Set before the scene is made, so code run by the scene's constructor can already call Get.
  current = this;
  scene_ = std::make_unique<Scene>();
}

Runtime::~Runtime() {
  // Explicit because member order would destroy the scene before the systems. `current` is cleared
  // last, so destructors run by these lines can still call Get.
  systems_.clear();
  scene_.reset();
  services_.clear();
  current = nullptr;
}

Runtime& Runtime::Get() {
  assert(current && "no runtime");
  return *current;
}

bool Runtime::Exists() {
  return current != nullptr;
}

void Runtime::AddSystem(std::shared_ptr<FrameSystem> system) {
  systems_.push_back(std::move(system));
}

void Runtime::Step(float frameSeconds) {
  clock_.BeginFrame(frameSeconds);
  RunPosted();
  for (auto& system : systems_) system->BeginFrame();
  scene_->RunStarts();
  // Runs as often as the clock has fixed steps due, which may be not at all in a short frame.
  while (clock_.TakeFixedStep()) {
    scene_->RunFixedUpdate();
    for (auto& system : systems_) system->PhysicsStep(Clock::kFixedDeltaTime);
  }
  scene_->RunUpdate();
  scene_->ResumeRoutines();
  timers_.Tick(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
  scene_->RunLateUpdate();
  for (auto& system : systems_) system->Draw();
  scene_->FlushDestroyed();
}

void Runtime::StepFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(options_.fixedFrameTime);
}

void Runtime::Post(std::function<void()> task) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

void Runtime::RunPosted() {
  std::vector<std::function<void()>> tasks;
  {
    // The lock covers only the swap, so a running task may call Post without deadlock; what it
    // posts waits for the next frame.
    std::lock_guard lock(postedMutex_);
    tasks.swap(posted_);
  }
  for (auto& task : tasks) task();
}

void Runtime::NotifyApplicationPause(bool paused) {
  scene_->NotifyApplicationPause(paused);
}

}  // namespace engine
