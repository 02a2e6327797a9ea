/*
 * Keeps a scene node's active state, children and components in step. Adding a component sets its
 * owner, stores it and then activates it, while SetActive walks the components and then the
 * children. Both routes meet in ActivateComponent, which decides on Awake and OnEnable and asks
 * for the hierarchy state again, since a callback may have changed it.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), instanceId_(NextInstanceId()) {
  AddComponent(std::make_shared<Transform>());
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* object = this; object; object = object->parent_)
    if (!object->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  // Set before the walk, because ActivateComponent asks ActiveInHierarchy, which reads this flag.
  activeSelf_ = active;
  if (!parentActive) return;
  if (active)
    ActivateHierarchy();
  else
    DeactivateHierarchy();
}

void GameObject::ActivateHierarchy() {
  // Components and children may be added by an Awake; walk by index and re-read the counts.
  for (std::size_t i = 0; i < components_.size(); ++i) ActivateComponent(*components_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // The local owner keeps the child alive even if a callback changes the list.
    std::shared_ptr<GameObject> child = children_[i];
    if (child->activeSelf_ && ActiveInHierarchy()) child->ActivateHierarchy();
  }
}

void GameObject::DeactivateHierarchy() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
    if (!behaviour) continue;
    scene_->Routines().StopAllOf(*behaviour);
    if (behaviour->awoken_ && behaviour->enabled_) behaviour->OnDisable();
  }
  for (const auto& child : children_)
    if (child->activeSelf_) child->DeactivateHierarchy();
}

void GameObject::ActivateComponent(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour || !ActiveInHierarchy()) return;
  if (!behaviour->awoken_) {
    // Marked before the call, so an Awake that switches its object off and on is not run twice. A
    // disabled behaviour gets Awake too; enabled_ only decides on OnEnable.
    behaviour->awoken_ = true;
    scene_->RegisterAwoken(*behaviour);
    behaviour->Awake();
  }
  // An Awake may have deactivated the object or disabled the behaviour.
  if (behaviour->enabled_ && ActiveInHierarchy()) behaviour->OnEnable();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* object = this;
  while (!path.empty() && object) {
    std::size_t slash = path.find('/');
    // For "a/b" the first pass looks up "a" and leaves "b"; the second finds no slash, takes the
    // rest and empties the path. A missing child ends the loop with null.
    object = object->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(object);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  std::shared_ptr<Component> component = ComponentRegistry::Create(typeName);
  if (!component) return nullptr;
  return &AddComponent(std::move(component));
}

Component& GameObject::AddComponent(std::shared_ptr<Component> component) {
  if (auto transform = std::dynamic_pointer_cast<Transform>(component); transform && transform_) {
    ReplaceTransform(std::move(transform));
    return *component;
  }
  component->gameObject_ = this;
  if (!transform_) transform_ = dynamic_cast<Transform*>(component.get());
  components_.push_back(component);
  ActivateComponent(*component);
  return *component;
}

void GameObject::ReplaceTransform(std::shared_ptr<Transform> transform) {
  transform->gameObject_ = this;
  transform->SetLocalPosition(transform_->LocalPosition());
  transform->SetLocalRotation(transform_->LocalRotation());
  transform->SetLocalScale(transform_->LocalScale());
  // The new transform takes the old one's slot and so stays first. transform_ changes after the
  // loop, which still searches for the old pointer.
  for (auto& component : components_) {
    if (component.get() == transform_) {
      component = transform;
      break;
    }
  }
  transform_ = transform.get();
}

}  // namespace engine
