/*
 * Resolves the names used in automation scripts to live scene objects and components. Paths are
 * walked from a scene root, components are counted in a depth-first walk, and reference fields are
 * read through the component registry as JSON holding object paths. FollowReference falls back on
 * FindByPath for targets outside the component's own object.
 */
#include "app/automation/SceneQuery.h"

#include <functional>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

engine::GameObject* SceneQuery::FindByPath(engine::Scene& scene, std::string_view path) {
  std::size_t slash = path.find('/');
  // For "A/b/c" the root is "A" and the rest "b/c" is looked up below it. Without a slash, substr
  // takes the whole path and the root itself is the answer.
  engine::GameObject* root = scene.FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->FindPath(path.substr(slash + 1));
}

engine::Component* SceneQuery::FindActiveComponent(engine::Scene& scene, std::string_view typeName,
                                                   int k) {
  engine::Component* found = nullptr;
  int seen = 0;
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
    // Stopping at an inactive or destroyed object also skips its subtree, which is why the
    // object's own flag is enough to test for activity in the hierarchy.
    if (found || !object.ActiveSelf() || object.IsDestroyed()) return;
    // seen advances only on a type match, so k is 0-based among matches: with k = 1 the first
    // match compares 0 and is passed over, the second compares 1 and is taken. A negative k
    // matches nothing.
    for (const auto& component : object.Components())
      if (component->TypeName() == typeName && seen++ == k) return void(found = component.get());
    for (int i = 0; i < object.ChildCount() && !found; ++i) visit(object.Child(i));
  };
  for (const auto& root : scene.Roots()) visit(*root);
  return found;
}

engine::GameObject* SceneQuery::FollowReference(engine::Scene& scene,
                                                const engine::Component& component,
                                                std::string_view field, int index,
                                                std::string& why) {
  const engine::ComponentTypeInfo* type = engine::ComponentRegistry::Find(component.TypeName());
  const engine::FieldBinding* binding = type ? type->FindField(field) : nullptr;
  if (!binding || !binding->isReference) {
    why = std::string(component.TypeName()) + " has no reference field " + std::string(field);
    return nullptr;
  }
  // The binding's write turns the field into JSON, so a single reference and a list of them can be
  // told apart by the value's shape.
  nlohmann::json value = binding->write(component);
  // A list needs an index within its size; a single reference accepts only index 0.
  if (value.is_array()) {
    if (index < 0 || std::size_t(index) >= value.size()) {
      why = std::string(field) + " has no element " + std::to_string(index);
      return nullptr;
    }
    value = value[std::size_t(index)];
  } else if (index != 0) {
    why = std::string(field) + " is not a list";
    return nullptr;
  }
  if (!value.is_string()) {
    why = std::string(field) + " refers to nothing";
    return nullptr;
  }
  // Paths below the component's own object are followed from it: entries copied from one
  // template share their names, so a path from the root would find the first copy's object.
  const std::string path = value.get<std::string>();
  engine::GameObject& owner = component.GetGameObject();
  // The prefix test below adds a "/" so that an owner at "List/Row1" does not claim the path
  // "List/Row10/Icon".
  const std::string ownPath = owner.Path();
  engine::GameObject* object = nullptr;
  if (path == ownPath)
    object = &owner;
  else if (path.starts_with(ownPath + "/"))
    object = owner.FindPath(std::string_view(path).substr(ownPath.size() + 1));
  else
    object = FindByPath(scene, path);
  if (!object) why = std::string(field) + " refers to a missing object " + value.dump();
  return object;
}
