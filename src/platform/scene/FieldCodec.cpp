/*
 * Converts between template JSON and the values of component fields. Each Read checks the JSON's
 * shape and reports a mismatch through the context, which logs it with the template's path and
 * lets loading go on. References starting with "#" are resolved from the template's root object,
 * and "res:" strings are cut down to resource paths.
 */
#include "platform/scene/FieldCodec.h"

#include "platform/core/HtmlColour.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {

// `count` numbers of a JSON array, each within the float range.
bool ReadFloats(const nlohmann::json& json, std::size_t count, float* out) {
  // The length must match exactly; the quaternion reader relies on this to tell its two forms
  // apart.
  if (!json.is_array() || json.size() != count) return false;
  // A bad element stops the loop with earlier ones already written to `out`, so callers pass
  // scratch storage, not the field itself.
  for (std::size_t i = 0; i < count; ++i)
    if (!JsonNumberAs(json[i], out[i])) return false;
  return true;
}

}  // namespace

std::string DescribeJson(const nlohmann::json& value) {
  // Arrays and objects are named only by type, as in "an array", to keep messages short; plain
  // values are shown as JSON, so strings keep their quotes.
  return value.is_structured() ? std::string("an ") + value.type_name() : value.dump();
}

GameObject* BindContext::ResolveObject(const nlohmann::json& reference) {
  // The type test must come first, because get_ref throws when the value is not a string.
  if (!reference.is_string() || !reference.get_ref<const std::string&>().starts_with("#")) {
    Fail("expected a \"#path\" reference, found " + DescribeJson(reference));
    return nullptr;
  }
  const std::string& text = reference.get_ref<const std::string&>();
  // Drops the "#": "#Panel/Title" is looked up as "Panel/Title" from the root.
  GameObject* object = root_->FindPath(std::string_view(text).substr(1));
  if (!object) Fail("reference \"" + text + "\" names no object in the template");
  return object;
}

std::string BindContext::ResourcePath(const nlohmann::json& value) {
  if (!value.is_string() || !value.get_ref<const std::string&>().starts_with("res:")) {
    Fail("expected a \"res:path\" resource, found " + DescribeJson(value));
    return {};
  }
  // Skips the four characters of "res:", so "res:Audio/x" becomes "Audio/x".
  return value.get<std::string>().substr(4);
}

void BindContext::Fail(std::string_view what) const {
  Log::Error("template " + templatePath_ + ": " + std::string(what));
}

std::string ResourcePathOf(const void* resource) {
  return Runtime::Exists() ? Runtime::Get().GetResources().PathOf(resource) : std::string();
}

void FieldCodec<std::string>::Read(const nlohmann::json& json, std::string& value,
                                   BindContext& context) {
  if (json.is_string())
    value = json.get<std::string>();
  else
    context.Fail("expected a string, found " + DescribeJson(json));
}

template <glm::length_t N>
void FieldCodec<glm::vec<N, float, glm::defaultp>>::Read(const nlohmann::json& json, Vec& value,
                                                         BindContext& context) {
  // Four-component vectors also accept a colour string. One that does not parse falls through to
  // the number reader, which rejects it as no array and reports it.
  if constexpr (N == 4) {
    if (json.is_string()) {
      if (auto colour = ParseHtmlColour(json.get_ref<const std::string&>())) {
        value = *colour;
        return;
      }
    }
  }
  // Read into a temporary so that a failure halfway leaves `value` as it was.
  Vec read;
  if (ReadFloats(json, std::size_t(N), &read[0]))
    value = read;
  else
    context.Fail("expected " + std::to_string(N) + " numbers, found " + DescribeJson(json));
}

// The template's Read is defined here, out of sight of other files, so each size in use needs an
// instantiation.
template struct FieldCodec<glm::vec2>;
template struct FieldCodec<glm::vec3>;
template struct FieldCodec<glm::vec4>;

void FieldCodec<glm::quat>::Read(const nlohmann::json& json, glm::quat& value,
                                 BindContext& context) {
  float numbers[4];
  if (ReadFloats(json, 3, numbers)) {
    value = QuatFromEuler({numbers[0], numbers[1], numbers[2]});
  } else if (ReadFloats(json, 4, numbers)) {
    // JSON holds x, y, z, w, while the glm constructor takes w first. Normalising turns [0, 0, 0,
    // 2] into the identity rotation.
    value = glm::normalize(glm::quat(numbers[3], numbers[0], numbers[1], numbers[2]));
  } else {
    context.Fail("expected three Euler angles or a quaternion, found " + DescribeJson(json));
  }
}

nlohmann::json FieldCodec<glm::quat>::Write(const glm::quat& value) {
  // Rotations are written as three angles, even when they were read from four numbers.
  glm::vec3 euler = EulerFromQuat(value);
  return nlohmann::json::array({euler.x, euler.y, euler.z});
}

void FieldCodec<Handle<GameObject>>::Read(const nlohmann::json& json, Handle<GameObject>& value,
                                          BindContext& context) {
  // Cleared first, so null and an unresolved reference both leave an empty handle, whereas the
  // readers above keep the old value on failure.
  value.Reset();
  if (json.is_null()) return;
  if (GameObject* object = context.ResolveObject(json)) value = HandleOf(*object);
}

nlohmann::json FieldCodec<Handle<GameObject>>::Write(const Handle<GameObject>& value) {
  return WriteObjectPath(value.Get());
}

nlohmann::json WriteObjectPath(const GameObject* object) {
  // No object becomes JSON null, which the handle reader accepts as an empty handle.
  return object ? nlohmann::json(object->Path()) : nlohmann::json();
}

}  // namespace engine
