#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace engine {

class Component;

/// One field of a registered component type, readable from template JSON and writable for dumps.
struct FieldBinding {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, BindContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
  /// Refers to scene objects or components (dumps list these as object paths).
  bool isReference = false;
};

struct ComponentTypeInfo {
  std::string name;
  std::type_index type;
  std::function<std::shared_ptr<Component>()> create;
  std::vector<FieldBinding> fields;

  const FieldBinding* FindField(std::string_view fieldName) const;
};

/// Builder returned by ComponentRegistry::Register to declare the fields of a type.
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentTypeInfo& info) : info_(&info) {}

  /// A data member of T or of one of its bases.
  template <class Value, class Owner>
  ComponentTypeBuilder& Field(std::string name, Value Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    FieldBinding binding;
    binding.name = std::move(name);
    binding.read = [member](Component& component, const nlohmann::json& json,
                            BindContext& context) {
      FieldCodec<Value>::Read(json, static_cast<T&>(component).*member, context);
    };
    binding.write = [member](const Component& component) {
      return FieldCodec<Value>::Write(static_cast<const T&>(component).*member);
    };
    binding.isReference = FieldCodec<Value>::kIsReference;
    info_->fields.push_back(std::move(binding));
    return *this;
  }

  /// A field reached through accessors, for types that must notice changes (Transform).
  template <class Value>
  ComponentTypeBuilder& Property(std::string name, Value (T::*getter)() const,
                                 void (T::*setter)(const Value&)) {
    return PropertyImpl<Value>(std::move(name), getter, setter);
  }
  template <class Value>
  ComponentTypeBuilder& Property(std::string name, const Value& (T::*getter)() const,
                                 void (T::*setter)(const Value&)) {
    return PropertyImpl<Value>(std::move(name), getter, setter);
  }

 private:
  template <class Value, class Getter, class Setter>
  ComponentTypeBuilder& PropertyImpl(std::string name, Getter getter, Setter setter) {
    FieldBinding binding;
    binding.name = std::move(name);
    binding.read = [getter, setter](Component& component, const nlohmann::json& json,
                                    BindContext& context) {
      T& typed = static_cast<T&>(component);
      Value value = (typed.*getter)();
      FieldCodec<Value>::Read(json, value, context);
      (typed.*setter)(value);
    };
    binding.write = [getter](const Component& component) {
      return FieldCodec<Value>::Write((static_cast<const T&>(component).*getter)());
    };
    binding.isReference = FieldCodec<Value>::kIsReference;
    info_->fields.push_back(std::move(binding));
    return *this;
  }

  ComponentTypeInfo* info_;
};

/// Every component class by name, so templates can create and fill them and code can add one by
/// name. Registering a name again replaces the earlier entry (registration functions may run more
/// than once, for example once per test).
class ComponentRegistry {
 public:
  template <class T>
  static ComponentTypeBuilder<T> Register(std::string name) {
    ComponentTypeInfo& info = Add(std::move(name), typeid(T), [] { return std::make_shared<T>(); });
    return ComponentTypeBuilder<T>(info);
  }

  static const ComponentTypeInfo* Find(std::string_view name);
  static std::shared_ptr<Component> Create(std::string_view name);
  /// The registered name of the component's class; empty when it is not registered.
  static std::string_view NameOf(const Component& component);

 private:
  static ComponentTypeInfo& Add(std::string name, std::type_index type,
                                std::function<std::shared_ptr<Component>()> create);
};

/// Registers the engine's own component types (Transform); the runtime calls it.
void RegisterEngineComponents();

}  // namespace engine
