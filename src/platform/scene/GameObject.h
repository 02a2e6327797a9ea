#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace engine {

class Scene;

/// A node of the scene: name, tag, own active flag, ordered children and ordered components, the
/// first of which is its Transform. Objects are created by the Scene and owned by their parent (or
/// the scene for roots); everyone else holds a Handle.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// Unique for the run and never reused.
  std::int32_t InstanceId() const { return instanceId_; }
  Scene& GetScene() const { return *scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  /// Sets the own flag; behaviours that become active in the hierarchy for the first time get
  /// Awake, and routines of behaviours that stop being active end.
  void SetActive(bool active);

  /// Destroy was asked for: the object is still readable until the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

  Transform& GetTransform() const { return *transform_; }
  GameObject* Parent() const { return parent_; }
  int ChildCount() const { return int(children_.size()); }
  GameObject& Child(int index) const { return *children_[std::size_t(index)]; }
  /// The direct child named `name`, or nullptr.
  GameObject* FindChild(std::string_view name) const;
  /// The object at `path` ("child/grandchild") below this one; the empty path is this object.
  GameObject* FindPath(std::string_view path) const;
  /// Names from the scene root down to this object, joined with '/'.
  std::string Path() const;

  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// The first T on this object or below it (active objects only unless `includeInactive`).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T& AddComponent();
  /// Adds a component of a registered type; nullptr if no such type is registered.
  Component* AddComponent(std::string_view typeName);
  /// Adds an already created component (the registry and templates use this).
  Component& AddComponent(std::shared_ptr<Component> component);
  /// Replaces the Transform by `transform` (for example a RectTransform), keeping the placement.
  void ReplaceTransform(std::shared_ptr<Transform> transform);

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string name);

  void ActivateHierarchy();
  void DeactivateHierarchy();
  /// Awake (the first time) and OnEnable for a component of an object active in the hierarchy.
  void ActivateComponent(Component& component);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::int32_t instanceId_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;  // The parent owns this object, so it outlives the pointer.
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform* transform_ = nullptr;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_)
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
T& GameObject::AddComponent() {
  return static_cast<T&>(AddComponent(std::make_shared<T>()));
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
