#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

/// Finding scene objects the way automation scripts name them.
class SceneQuery {
 public:
  /// The object at `path` ("Root/child/grandchild", as GameObject::Path writes it), or nullptr.
  static engine::GameObject* FindByPath(engine::Scene& scene, std::string_view path);
  /// The k-th component registered as `typeName` on an object active in the hierarchy, in scene
  /// order (depth first, parents before children); nullptr when there are fewer.
  static engine::Component* FindActiveComponent(engine::Scene& scene, std::string_view typeName,
                                                int k);
  /// The object that element `index` of reference field `field` of `component` names, or nullptr
  /// with the reason in `why`.
  static engine::GameObject* FollowReference(engine::Scene& scene,
                                             const engine::Component& component,
                                             std::string_view field, int index, std::string& why);
};
