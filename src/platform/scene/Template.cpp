/*
 * Turns template JSON into a tree of nodes and builds live copies from it. Parsing resolves
 * component types and merges nested templates with their overrides, but leaves field values as
 * JSON. Instantiate then works in three steps: Build creates all objects under an inactive root
 * and notes what to bind, the noted fields are read into the components, and the root gets its own
 * active flag. Unknown types and fields are logged and skipped, while a wrong JSON type for a
 * fixed key such as "active" throws and makes FromJson return null.
 */
#include "platform/scene/Template.h"

#include <fstream>
#include <sstream>

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

// Deeper nesting than this is a template that includes itself.
constexpr int kMaxNesting = 16;
// No scene is this deep; a deeper tree would take the stack with it when built.
constexpr int kMaxDepth = 64;

class NodeParser {
 public:
  NodeParser(std::string_view resourcePath, Resources* resources)
      : resourcePath_(resourcePath), resources_(resources) {}

  Template::Node Parse(const json& object, int depth) {
    Template::Node node;
    if (!object.is_object()) {
      Error("an object must be a JSON object, found " + DescribeJson(object));
      return node;
    }

    // A nested entry is read by ParseNested alone, which uses "template", "name" and "set"; other
    // keys beside them, such as "children", have no effect.
    if (object.contains("template")) return ParseNested(object, depth);
    node.name = object.value("name", std::string("GameObject"));
    node.active = object.value("active", true);
    node.tag = object.value("tag", std::string("Untagged"));
    for (const json& entry : Member(object, "components")) {
      // Calling value() on something other than an object would throw and lose the whole template,
      // so such an entry goes on to the type lookup instead.
      std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
      const ComponentTypeInfo* info = ComponentRegistry::Find(type);
      if (!info) {
        Error("unknown component type \"" + type + "\"");
        continue;
      }
      json fields = entry;
      // What remains is bound field by field in Instantiate, which would otherwise look up "type"
      // as a field.
      fields.erase("type");
      node.components.push_back({info, std::move(fields)});
    }
    const json& children = Member(object, "children");
    // The root has depth 0, so an object at depth 64 is kept with its components but loses its
    // children.
    if (!children.empty() && depth >= kMaxDepth) {
      Error("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
      return node;
    }
    for (const json& child : children) node.children.push_back(Parse(child, depth + 1));
    return node;
  }

 private:
  // The array under `key` without copying it (a copy at every level of a deep tree is slow).
  static const json& Member(const json& object, const char* key) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const json kEmpty = json::array();
    auto it = object.find(key);
    return it == object.end() ? kEmpty : *it;
  }

  Template::Node ParseNested(const json& object, int depth) {
    std::string path = object["template"].is_string() ? object["template"].get<std::string>() : "";
    std::shared_ptr<const Template> nested =
        depth < kMaxNesting && resources_ ? resources_->LoadTemplate(path) : nullptr;
    if (!nested) {
      Error("nested template \"" + path + "\" not found");
      return Template::Node{object.value("name", path)};
    }
    // A copy, so the overrides below leave the loaded template unchanged for its other users.
    Template::Node node = nested->Root();
    node.nestedRoot = true;
    if (object.contains("name")) node.name = object["name"].get<std::string>();
    // Held in a named variable because value() returns a temporary, which must outlive the
    // iteration over its items.
    const json overrides = object.value("set", json::object());
    for (const auto& [key, value] : overrides.items()) Override(node, key, value);
    return node;
  }

  void Override(Template::Node& root, const std::string& key, const json& value) {
    // "Panel/Icon:active" splits into the path "Panel/Icon" and the target "active"; without a
    // colon the target belongs to the nested root. Searching from the end lets object names
    // contain colons.
    std::size_t colon = key.rfind(':');
    std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
    std::string what = colon == std::string::npos ? key : key.substr(colon + 1);
    Template::Node* node = FindNode(root, path);
    if (!node) {
      Error("override \"" + key + "\" names no object");
      return;
    }
    if (what == "active") {
      node->active = value.get<bool>();
    } else if (what == "tag") {
      node->tag = value.get<std::string>();
    } else if (what == "name") {
      node->name = value.get<std::string>();
    } else if (const ComponentTypeInfo* info = ComponentRegistry::Find(what)) {
      for (auto& entry : node->components) {
        if (entry.type == info) {
          // Merging {"b": 3} into {"a": 1, "b": 2} gives {"a": 1, "b": 3}. A null removes the
          // field, so nothing is bound for it. Only the first entry of this type is changed.
          entry.fields.merge_patch(value);
          return;
        }
      }
      node->components.push_back({info, value});
    } else {
      Error("override \"" + key + "\": unknown component type \"" + what + "\"");
    }
  }

  static Template::Node* FindNode(Template::Node& root, std::string_view path) {
    Template::Node* node = &root;
    while (!path.empty() && node) {
      std::size_t slash = path.find('/');
      std::string_view name = path.substr(0, slash);
      Template::Node* next = nullptr;
      for (auto& child : node->children)
        if (child.name == name) next = &child;
      node = next;
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
  }

  void Error(const std::string& what) const {
    Log::Error("template " + std::string(resourcePath_) + ": " + what);
  }

  std::string_view resourcePath_;
  Resources* resources_;
};

// Line and column (from 1) of a byte offset, for parse errors a person can find.
std::pair<int, int> LineAndColumn(const std::string& text, std::size_t offset) {
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// A component whose fields are still to be read. The pointers are borrowed: entry points into the
// template's nodes, so the template must not change before binding is done.
struct PendingBind {
  Component* component;
  const Template::ComponentEntry* entry;
  /// The object that the component's "#path" references start from.
  GameObject* scope;
};

// The component a Transform-kind entry fills: the object's own transform. The first entry of a
// Transform subtype (RectTransform) replaces the plain one the object was made with, and earlier
// binds of the object follow it; an entry of a second subtype is refused.
Component* TransformFor(GameObject& object, std::shared_ptr<Component> created,
                        std::vector<PendingBind>& binds, std::size_t firstBind,
                        std::string_view templatePath) {
  Transform* current = &object.GetTransform();
  if (typeid(*current) == typeid(*created)) return current;
  if (typeid(*current) != typeid(Transform)) {
    Log::Error("template " + std::string(templatePath) + ": object \"" + object.Name() +
               "\" lists a second transform type; it is left out");
    return nullptr;
  }
  Component* replacement = &object.AddComponent(std::move(created));
  // With a plain Transform entry listed before a RectTransform, the first bind still points to the
  // replaced transform and is redirected here. Starting at firstBind limits the search to this
  // object's binds.
  for (std::size_t i = firstBind; i < binds.size(); ++i)
    if (binds[i].component == current) binds[i].component = replacement;
  return replacement;
}

GameObject& Build(Scene& scene, const Template::Node& node, GameObject* parent, GameObject* scope,
                  std::vector<PendingBind>& binds, std::string_view templatePath) {
  // Only the outermost call passes no scope; the recursion below hands one down.
  const bool isRoot = scope == nullptr;
  GameObject& object = scene.CreateObject(isRoot ? node.name + "(Clone)" : node.name, parent);
  // Starting a new scope at a nested root makes "#path" references inside it resolve from there,
  // wherever the template is nested.
  if (isRoot || node.nestedRoot) scope = &object;
  // The root waits inactive until every field is bound, so no Awake sees a half-made copy.
  object.SetActive(isRoot ? false : node.active);
  object.SetTag(node.tag);
  const std::size_t firstBind = binds.size();
  for (const auto& entry : node.components) {
    Component* component = nullptr;
    if (entry.type->type == typeid(Transform)) {
      component = &object.GetTransform();
    } else if (std::shared_ptr<Component> created = entry.type->create();
               dynamic_cast<Transform*>(created.get())) {
      component = TransformFor(object, std::move(created), binds, firstBind, templatePath);
      if (!component) continue;
    } else {
      // No Awake follows yet, because the copy's root is inactive.
      component = &object.AddComponent(std::move(created));
    }
    binds.push_back({component, &entry, scope});
  }
  for (const auto& child : node.children) Build(scene, child, &object, scope, binds, templatePath);
  return object;
}

}  // namespace

std::shared_ptr<Template> Template::LoadFile(const std::filesystem::path& file,
                                             std::string_view resourcePath, Resources& resources) {
  // Binary mode keeps the text byte for byte, so the parser's error offset fits the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  json parsed;
  try {
    parsed = ParseJson<json>(text);
  } catch (const json::parse_error& error) {
    // The parser counts bytes from 1 and uses 0 for an unknown position, so byte 5 becomes offset
    // 4.
    auto [line, column] = LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1);
    Log::Error("template " + file.string() + ": invalid JSON at line " + std::to_string(line) +
               ", column " + std::to_string(column));
    return nullptr;
  } catch (const std::exception& error) {
    // A number beyond the range of a double (1e309), or nesting deeper than any real template.
    Log::Error("template " + file.string() + ": invalid JSON (" + error.what() + ")");
    return nullptr;
  }
  return FromJson(parsed, resourcePath, &resources);
}

std::shared_ptr<Template> Template::FromJson(const nlohmann::json& json,
                                             std::string_view resourcePath, Resources* resources) {
  auto result = std::make_shared<Template>();
  result->resourcePath_ = std::string(resourcePath);
  // Kept for Instantiate, which hands it to each BindContext, so the resources must outlive the
  // template's use.
  result->resources_ = resources;
  try {
    result->root_ = NodeParser(resourcePath, resources).Parse(json, 0);
  } catch (const json::exception& error) {
    // A value of the wrong JSON type where the format fixes one ("active": "yes").
    Log::Error("template " + std::string(resourcePath) + ": " + error.what());
    return nullptr;
  }
  return result;
}

GameObject& Template::Instantiate(Scene& scene, GameObject* parent) const {
  std::vector<PendingBind> binds;
  GameObject& copy = Build(scene, root_, parent, nullptr, binds, resourcePath_);
  // Binding waits until the whole tree exists, so a reference may name an object that comes later
  // in the template.
  for (const PendingBind& bind : binds) {
    BindContext context(*bind.scope, resources_, resourcePath_);
    for (const auto& [fieldName, value] : bind.entry->fields.items()) {
      // Handled apart from the registered fields and before activation, since ActivateComponent
      // checks the enabled state before OnEnable. On a component that is no Behaviour it is
      // ignored.
      if (fieldName == "enabled") {
        auto* behaviour = dynamic_cast<Behaviour*>(bind.component);
        if (behaviour && value.is_boolean()) behaviour->SetEnabled(value.get<bool>());
        continue;
      }
      const FieldBinding* field = bind.entry->type->FindField(fieldName);
      if (!field) {
        context.Fail(bind.entry->type->name + " has no field \"" + fieldName + "\"");
        continue;
      }
      field->read(*bind.component, value, context);
    }
  }
  // For an active template under an active parent this runs the Awakes, an object's own components
  // before its children. Otherwise they wait until the copy becomes active in the hierarchy.
  copy.SetActive(root_.active);
  return copy;
}

}  // namespace engine
