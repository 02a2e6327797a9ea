#include "app/automation/StateDump.h"

#include <fstream>

#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

bool IsEntity(std::string_view typeName) {
  constexpr std::string_view kSuffix = "Entity";
  return typeName.size() > kSuffix.size() && typeName.ends_with(kSuffix);
}

/// The reference fields of an Entity as object paths (null for an empty reference).
nlohmann::ordered_json EntityReferences(const engine::Component& component) {
  nlohmann::ordered_json references = nlohmann::ordered_json::object();
  const engine::ComponentTypeInfo* type = engine::ComponentRegistry::Find(component.TypeName());
  if (!type) return references;
  for (const engine::FieldBinding& field : type->fields)
    if (field.isReference) references[field.name] = field.write(component);
  return references;
}

}  // namespace

void StateDump::AddSection(std::string name, Section section) {
  sections_.emplace_back(std::move(name), std::move(section));
}

nlohmann::ordered_json StateDump::Build(engine::Runtime& runtime, std::int64_t frame) const {
  nlohmann::ordered_json state;
  state["frame"] = frame;
  for (const auto& [name, section] : sections_) state[name] = section();
  nlohmann::ordered_json scene = nlohmann::ordered_json::array();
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
  json["active"] = object.ActiveSelf();
  json["tag"] = object.Tag();
  const glm::vec3 position = object.GetTransform().Position();
  json["position"] = {position.x, position.y, position.z};
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  nlohmann::ordered_json entities = nlohmann::ordered_json::object();
  for (const auto& component : object.Components()) {
    std::string_view typeName = component->TypeName();
    types.push_back(std::string(typeName));
    if (IsEntity(typeName)) entities[std::string(typeName)] = EntityReferences(*component);
  }
  json["components"] = std::move(types);
  if (auto* text = object.GetComponent<engine::Text>()) json["text"] = text->GetText();
  if (auto* button = object.GetComponent<engine::Button>())
    json["interactable"] = button->Interactable();
  if (auto* image = object.GetComponent<engine::Image>()) json["fill"] = image->FillAmount();
  if (!entities.empty()) json["entities"] = std::move(entities);
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (int i = 0; i < object.ChildCount(); ++i) children.push_back(DumpObject(object.Child(i)));
  json["children"] = std::move(children);
  return json;
}
