/*
 * Builds a JSON snapshot of the running game and writes it to a file. Build puts the frame first,
 * then calls each registered section in the order it was added, then walks the scene from its
 * roots. DumpObject recurses through the children and adds entries according to the components an
 * object carries. Ordered JSON keeps the keys in insertion order, so the order of the statements
 * is the order in the output.
 */
#include "app/automation/StateDump.h"

#include <fstream>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The type name must be longer than the suffix, so a type called just "Entity" does not count.
bool IsEntity(std::string_view typeName) {
  constexpr std::string_view kSuffix = "Entity";
  return typeName.size() > kSuffix.size() && typeName.ends_with(kSuffix);
}

/// The reference fields of an Entity as object paths (null for an empty reference).
nlohmann::ordered_json EntityReferences(const engine::Component& component) {
  nlohmann::ordered_json references = nlohmann::ordered_json::object();
  const engine::ComponentTypeInfo* type = engine::ComponentRegistry::Find(component.TypeName());
  // A type without a registry entry gives an empty object rather than failing the dump.
  if (!type) return references;
  for (const engine::FieldBinding& field : type->fields)
    if (field.isReference) references[field.name] = field.write(component);
  return references;
}

/// What a mesh renderer draws with: the material's resource path ("" for one made in code), its
/// colour, the resource path of its main texture (null for none) and its two shader values.
nlohmann::ordered_json MaterialOf(const engine::MeshRenderer& renderer) {
  // The null pointer becomes a JSON null, so a renderer without a material still has a "material"
  // entry.
  if (!renderer.material) return nullptr;
  const engine::Material& material = *renderer.material;
  engine::Resources& resources = engine::Runtime::Get().GetResources();
  nlohmann::ordered_json json;
  json["name"] = resources.PathOf(&material);
  json["color"] = {material.color.r, material.color.g, material.color.b, material.color.a};
  json["texture"] = material.mainTexture
                        ? nlohmann::ordered_json(resources.PathOf(material.mainTexture.get()))
                        : nlohmann::ordered_json(nullptr);
  json["_Glossiness"] = material.GetFloat("_Glossiness");
  json["_Metallic"] = material.GetFloat("_Metallic");
  return json;
}

}  // namespace

// Stores the callback without running it; Build calls it anew for each dump, so whatever it
// captures must live as long as dumps are made.
void StateDump::AddSection(std::string name, Section section) {
  sections_.emplace_back(std::move(name), std::move(section));
}

nlohmann::ordered_json StateDump::Build(engine::Runtime& runtime, std::int64_t frame) const {
  nlohmann::ordered_json state;
  state["frame"] = frame;
  // Sections share the top level with "frame" and "scene". A name used twice keeps its first place
  // and takes the later value, so section names need to be distinct from each other and from those
  // two.
  for (const auto& [name, section] : sections_) state[name] = section();
  nlohmann::ordered_json scene = nlohmann::ordered_json::array();
  // Roots already marked destroyed are left out, although the scene still lists them.
  for (const auto& root : runtime.GetScene().Roots())
    if (!root->IsDestroyed()) scene.push_back(DumpObject(*root));
  state["scene"] = std::move(scene);
  return state;
}

bool StateDump::Write(const std::filesystem::path& file, engine::Runtime& runtime,
                      std::int64_t frame) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << Build(runtime, frame).dump(2) << '\n';
  return bool(out);
}

nlohmann::ordered_json StateDump::DumpObject(const engine::GameObject& object) {
  nlohmann::ordered_json json;
  json["name"] = object.Name();
  json["id"] = object.InstanceId();
  // This is the object's own flag, not its state in the hierarchy. Inactive objects are dumped as
  // well, so a reader must look at the ancestors to tell whether an object is really active.
  json["active"] = object.ActiveSelf();
  json["tag"] = object.Tag();
  const glm::vec3 position = object.GetTransform().Position();
  json["position"] = {position.x, position.y, position.z};
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  nlohmann::ordered_json entities = nlohmann::ordered_json::object();
  for (const auto& component : object.Components()) {
    std::string_view typeName = component->TypeName();
    types.push_back(std::string(typeName));
    // Entity components appear twice: by name in "components" like the others, and here with their
    // references keyed by type name.
    if (IsEntity(typeName)) entities[std::string(typeName)] = EntityReferences(*component);
  }
  json["components"] = std::move(types);
  // The entries from here to "entities" are written only when the object has the matching
  // component, so a missing key means no such component, not an empty value.
  if (auto* text = object.GetComponent<engine::Text>()) json["text"] = text->GetText();
  if (auto* button = object.GetComponent<engine::Button>())
    json["interactable"] = button->Interactable();
  if (auto* image = object.GetComponent<engine::Image>()) json["fill"] = image->FillAmount();
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>())
    json["material"] = MaterialOf(*renderer);
  if (!entities.empty()) json["entities"] = std::move(entities);
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  // The recursion carries the whole subtree; a leaf still gets an empty "children" array, so
  // readers can iterate it without a check.
  for (int i = 0; i < object.ChildCount(); ++i) children.push_back(DumpObject(object.Child(i)));
  json["children"] = std::move(children);
  return json;
}
