/*
 * Owns the object tree and steps it through a frame. Each callback pass visits the awoken
 * behaviours and gives one its Start, if still due, before the callback itself. Destroy only marks
 * and queues; FlushDestroyed detaches the queued objects, drops expired behaviour entries and then
 * tells the listeners. It shrinks the list that a pass walks, so it has to run outside one.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <atomic>

#include "platform/scene/Template.h"

namespace engine {

std::int32_t NextInstanceId() {
  static std::atomic<std::int32_t> last{0};
  return ++last;
}

Scene::Scene() = default;

Scene::~Scene() {
  // Roots go first so that components see a consistent scene while they are torn down.
  roots_.clear();
  pendingDestroy_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  std::shared_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  // Set before SiblingsOf, which uses it to choose between the parent's children and the roots.
  object->parent_ = parent;
  GameObject& created = *object;
  SiblingsOf(created).push_back(std::move(object));
  return created;
}

GameObject& Scene::Instantiate(const Template& source, GameObject* parent) {
  return source.Instantiate(*this, parent);
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : roots_)
    if (root->Name() == name && !root->IsDestroyed()) return root.get();
  return nullptr;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  auto mark = [](auto&& self, GameObject& node) -> void {
    node.destroyed_ = true;
    for (const auto& child : node.children_) self(self, *child);
  };
  mark(mark, object);
  // Only the top object is queued; its descendants are marked and go when it releases them.
  pendingDestroy_.push_back(object.shared_from_this());
}

std::vector<std::shared_ptr<GameObject>>& Scene::SiblingsOf(GameObject& object) {
  return object.parent_ ? object.parent_->children_ : roots_;
}

void Scene::RegisterAwoken(Behaviour& behaviour) {
  behaviours_.push_back(behaviour.weak_from_this());
}

template <class Callback>
void Scene::ForEachLiveBehaviour(Callback&& callback) {
  // Behaviours awoken during the pass wait for the next one (their Start comes first).
  std::size_t count = behaviours_.size();
  // Walking by index tolerates a callback that awakens more behaviours and so grows the vector.
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Component> component = behaviours_[i].lock();
    if (!component) continue;
    auto& behaviour = static_cast<Behaviour&>(*component);
    if (!behaviour.IsActiveAndEnabled()) continue;
    if (!behaviour.started_) {
      // Set first, so that a nested pass cannot start it again.
      behaviour.started_ = true;
      behaviour.Start();
      if (!behaviour.IsActiveAndEnabled()) continue;
    }
    callback(behaviour);
  }
}

void Scene::RunStarts() {
  ForEachLiveBehaviour([](Behaviour&) {});
}

void Scene::RunFixedUpdate() {
  ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void Scene::RunUpdate() {
  ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.Update(); });
}

void Scene::RunLateUpdate() {
  ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void Scene::NotifyApplicationPause(bool paused) {
  ForEachLiveBehaviour([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Scene::ResumeRoutines() {
  routines_.ResumeDue();
}

void Scene::FlushDestroyed() {
  // Read now, because the loop leaves the queue empty.
  const bool removing = !pendingDestroy_.empty();
  // Destroying may be asked for again while objects go (a destructor that destroys), so loop.
  while (!pendingDestroy_.empty()) {
    std::vector<std::shared_ptr<GameObject>> pending;
    // A Destroy made while these objects go lands in the emptied queue, and the loop takes it up.
    // The references held here are released at the end of the round, after the sibling lists are
    // updated.
    pending.swap(pendingDestroy_);
    for (auto& object : pending) {
      auto& siblings = SiblingsOf(*object);
      std::erase_if(siblings, [&](const auto& sibling) { return sibling == object; });
      object->parent_ = nullptr;
    }
  }
  // Entries expire only once the objects are gone, so this follows the loop.
  std::erase_if(behaviours_, [](const auto& behaviour) { return behaviour.expired(); });
  if (!removing) return;
  for (const auto& listener : removalListeners_) listener();
}

void Scene::AddRemovalListener(std::function<void()> listener) {
  removalListeners_.push_back(std::move(listener));
}

}  // namespace engine
