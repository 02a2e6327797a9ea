/*
 * Keeps one process-wide table of component types, searchable by name for creating components and
 * by C++ type for naming them. Register goes through Add, which stores the entry and returns it so
 * the builder can append field bindings.
 */
#include "platform/scene/ComponentRegistry.h"

#include <map>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {

// The transparent std::less<> lets `byName` be searched with a string_view without building a
// string.
struct Registry {
  std::map<std::string, ComponentTypeInfo, std::less<>> byName;
  std::map<std::type_index, std::string> nameByType;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

const FieldBinding* ComponentTypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldBinding& field : fields)
    if (field.name == fieldName) return &field;
  return nullptr;
}

ComponentTypeInfo& ComponentRegistry::Add(std::string name, std::type_index type,
                                          std::function<std::shared_ptr<Component>()> create) {
  Registry& registry = TheRegistry();
  registry.nameByType.insert_or_assign(type, name);
  // The new entry starts with an empty field list, so registering a type again does not pile up
  // duplicate bindings.
  auto [it, inserted] =
      registry.byName.insert_or_assign(name, ComponentTypeInfo{name, type, std::move(create), {}});
  // Map nodes do not move when others are inserted, so the builder's pointer to this entry stays
  // valid while more types are added.
  return it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : &it->second;
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  const ComponentTypeInfo* info = Find(name);
  return info ? info->create() : nullptr;
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
  Registry& registry = TheRegistry();
  // Component is polymorphic, so typeid gives the object's dynamic class: a derived class that is
  // not registered itself yields an empty name, even if its base is registered.
  auto it = registry.nameByType.find(typeid(component));
  return it == registry.nameByType.end() ? std::string_view() : std::string_view(it->second);
}

void RegisterEngineComponents() {
  // Bound through accessors instead of members, so values read from a template pass through the
  // setters.
  ComponentRegistry::Register<Transform>("Transform")
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

}  // namespace engine
