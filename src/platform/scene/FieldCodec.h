#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/JsonInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace engine {

class Component;
class GameObject;
class Resources;

/// What field reading needs besides the JSON: where "#path" references start, which resources
/// "res:" names load from, and which template to name in error lines.
class BindContext {
 public:
  BindContext(GameObject& root, Resources* resources, std::string templatePath)
      : root_(&root), resources_(resources), templatePath_(std::move(templatePath)) {}

  /// The object a "#path" reference names ("#" alone is the root), or nullptr after an error line.
  GameObject* ResolveObject(const nlohmann::json& reference);
  /// The resource path of a "res:path" value, or empty after an error line.
  std::string ResourcePath(const nlohmann::json& value);
  Resources* GetResources() const { return resources_; }
  const std::string& TemplatePath() const { return templatePath_; }
  /// Error line naming the template and what was wrong with a value.
  void Fail(std::string_view what) const;

 private:
  GameObject* root_;
  Resources* resources_;
  std::string templatePath_;
};

/// A value for an error line: short values as JSON, arrays and objects by their type only (a
/// hostile one could be huge or too deeply nested to print).
std::string DescribeJson(const nlohmann::json& value);

/// Loads the resource of type T at `path` through the loader registered for T.
template <class T>
std::shared_ptr<T> LoadResourceFor(BindContext& context, const std::string& path);
/// The path a resource was loaded from, for dumps; empty if unknown.
std::string ResourcePathOf(const void* resource);

/// How a field type reads from template JSON and writes to a dump. Specialised below for numbers,
/// strings, enums, glm vectors, colours ("#rrggbb[aa]" or an array), rotations (three Euler
/// angles or a quaternion x, y, z, w), handles ("#path"), resources ("res:path") and vectors.
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  static constexpr bool kIsReference = false;
  static void Read(const nlohmann::json& json, T& value, BindContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
      if (json.is_boolean()) return void(value = json.get<bool>());
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number;
      if (json.is_number_integer() && JsonNumberAs(json, number)) return void(value = T(number));
    } else {
      if (JsonNumberAs(json, value)) return;
    }
    context.Fail("expected a " +
                 std::string(std::is_same_v<T, bool> ? "boolean" : "number in range") + ", found " +
                 DescribeJson(json));
  }
  static nlohmann::json Write(const T& value) {
    if constexpr (std::is_enum_v<T>)
      return int(value);
    else
      return value;
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr bool kIsReference = false;
  static void Read(const nlohmann::json& json, std::string& value, BindContext& context);
  static nlohmann::json Write(const std::string& value) { return value; }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using Vec = glm::vec<N, float, glm::defaultp>;
  static constexpr bool kIsReference = false;
  static void Read(const nlohmann::json& json, Vec& value, BindContext& context);
  static nlohmann::json Write(const Vec& value) {
    nlohmann::json array = nlohmann::json::array();
    for (glm::length_t i = 0; i < N; ++i) array.push_back(value[i]);
    return array;
  }
};

template <>
struct FieldCodec<glm::quat> {
  static constexpr bool kIsReference = false;
  static void Read(const nlohmann::json& json, glm::quat& value, BindContext& context);
  static nlohmann::json Write(const glm::quat& value);
};

template <>
struct FieldCodec<Handle<GameObject>> {
  static constexpr bool kIsReference = true;
  static void Read(const nlohmann::json& json, Handle<GameObject>& value, BindContext& context);
  static nlohmann::json Write(const Handle<GameObject>& value);
};

nlohmann::json WriteObjectPath(const GameObject* object);

template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr bool kIsReference = true;
  static void Read(const nlohmann::json& json, Handle<T>& value, BindContext& context) {
    value.Reset();
    if (json.is_null()) return;
    GameObject* object = context.ResolveObject(json);
    if (!object) return;
    T* component = object->GetComponent<T>();
    if (!component) {
      context.Fail("reference " + DescribeJson(json) + " names an object without the component");
      return;
    }
    value = HandleOf(*component);
  }
  static nlohmann::json Write(const Handle<T>& value) {
    T* component = value.Get();
    return component ? WriteObjectPath(&component->GetGameObject()) : nlohmann::json();
  }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static constexpr bool kIsReference = false;
  static void Read(const nlohmann::json& json, std::shared_ptr<T>& value, BindContext& context) {
    value.reset();
    if (json.is_null()) return;
    std::string path = context.ResourcePath(json);
    if (!path.empty()) value = LoadResourceFor<T>(context, path);
  }
  static nlohmann::json Write(const std::shared_ptr<T>& value) {
    if (!value) return nullptr;
    std::string path = ResourcePathOf(value.get());
    return path.empty() ? nlohmann::json() : nlohmann::json("res:" + path);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr bool kIsReference = FieldCodec<T>::kIsReference;
  static void Read(const nlohmann::json& json, std::vector<T>& value, BindContext& context) {
    if (!json.is_array()) {
      context.Fail("expected an array, found " + DescribeJson(json));
      return;
    }
    value.clear();
    for (const auto& element : json) FieldCodec<T>::Read(element, value.emplace_back(), context);
  }
  static nlohmann::json Write(const std::vector<T>& value) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& element : value) array.push_back(FieldCodec<T>::Write(element));
    return array;
  }
};

}  // namespace engine

#include "platform/resources/Resources.h"

template <class T>
std::shared_ptr<T> engine::LoadResourceFor(BindContext& context, const std::string& path) {
  if (!context.GetResources()) return nullptr;
  std::shared_ptr<T> resource = context.GetResources()->template Load<T>(path);
  if (!resource) context.Fail("resource \"" + path + "\" not found");
  return resource;
}
