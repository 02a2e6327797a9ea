#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Resources;
class Scene;
struct ComponentTypeInfo;

/// An object template read from `<path>.prefab.json`:
///
///   { "name": "Coin", "active": true, "tag": "Untagged",
///     "components": [ { "type": "Transform", "localPosition": [0, 1, 0] },
///                     { "type": "CoinEntity", "light": "#Glow", "clip": "res:Audio/coin" } ],
///     "children": [ { "name": "Glow", ... },
///                   { "template": "Prefabs/Shared/Shadow", "name": "Shadow",
///                     "set": { "active": false, "MeshRenderer": { "castShadows": false },
///                              "Blob:Image": { "color": "#00000080" } } } ] }
///
/// A "Transform" (or "RectTransform") entry fills the object's own transform. A child with
/// "template" is that template's tree, renamed by "name"; its "set" keys are "active", "tag",
/// "Type" (fields of the nested root's first Type component, merged over the template's) and
/// "child/path:Type" or "child/path:active" for objects below it.
class Template {
 public:
  struct ComponentEntry {
    const ComponentTypeInfo* type;
    nlohmann::json fields;
  };
  struct Node {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    std::vector<ComponentEntry> components;
    std::vector<Node> children;
    /// The root of a nested template: "#path" references at and below it name objects of that
    /// template, so a piece keeps its own references wherever it is placed.
    bool nestedRoot = false;
  };

  /// Reads the template file; nullptr when it is missing, or not JSON (error line naming the
  /// file and the position). Unknown component types are left out with an error line.
  static std::shared_ptr<Template> LoadFile(const std::filesystem::path& file,
                                            std::string_view resourcePath, Resources& resources);
  /// Builds a template from JSON already parsed (tests, generated content).
  static std::shared_ptr<Template> FromJson(const nlohmann::json& json,
                                            std::string_view resourcePath, Resources* resources);

  /// The root object's name; copies are named after it + "(Clone)".
  const std::string& Name() const { return root_.name; }
  const std::string& ResourcePath() const { return resourcePath_; }
  const Node& Root() const { return root_; }

  /// A live deep copy under `parent`: objects and components first, then the fields (so "#path"
  /// references find their targets), then activation, which awakes behaviours parent first.
  GameObject& Instantiate(Scene& scene, GameObject* parent) const;

 private:
  Node root_;
  std::string resourcePath_;
  Resources* resources_ = nullptr;
};

}  // namespace engine
