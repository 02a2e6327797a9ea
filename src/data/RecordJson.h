#pragma once

#include <cmath>
#include <cstdint>
#include <glm/vec4.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The JSON form of the game's plain records (save data, table rows): one key per field, in
/// declaration order, compact. A record lists its fields once, in a static template
/// `Fields(self, visit)` (for a const or a mutable self) that calls `visit(name, field)` for each
/// field and returns whether every call succeeded; the same list writes and reads the record.
namespace RecordJson {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& record) {
  T::Fields(record, [](std::string_view, auto&) { return true; });
};

/// A float as the JSON number that prints in the shortest text reading back as the same float
/// (0.2, never 0.20000000298023224); whole values print with ".0".
Json Float(float value);

/// Reads a 32-bit integer, from any JSON number with a whole value in range.
bool Decode(const Json& json, std::int32_t& out);
/// A float; a number beyond the float range reads as the largest float of its sign.
bool Decode(const Json& json, float& out);
bool Decode(const Json& json, double& out);
bool Decode(const Json& json, bool& out);
bool Decode(const Json& json, std::string& out);
/// A colour, from an object with the keys "r", "g", "b", "a" (missing keys keep their value).
bool Decode(const Json& json, glm::vec4& out);

inline Json Encode(std::int32_t value) {
  return value;
}
inline Json Encode(float value) {
  return Float(value);
}
inline Json Encode(double value) {
  return value;
}
inline Json Encode(bool value) {
  return value;
}
inline Json Encode(const std::string& value) {
  return value;
}
Json Encode(const glm::vec4& value);

template <Record T>
Json Encode(const T& record);
template <class T>
Json Encode(const std::vector<T>& list);
/// An absent list is written as an empty one.
template <class T>
Json Encode(const std::optional<std::vector<T>>& list);

/// Fills `record` from the keys of `json` that it knows; missing keys keep their value, unknown
/// keys are ignored. False when `json` is not an object or a value has the wrong type.
template <Record T>
bool Decode(const Json& json, T& record);
/// A list from an array; every element starts as a default T.
template <class T>
bool Decode(const Json& json, std::vector<T>& list);
template <class T>
bool Decode(const Json& json, std::optional<std::vector<T>>& list);

template <Record T>
Json Encode(const T& record) {
  Json json = Json::object();
  T::Fields(record, [&json](std::string_view name, const auto& field) {
    json[std::string(name)] = Encode(field);
    return true;
  });
  return json;
}

template <class T>
Json Encode(const std::vector<T>& list) {
  Json json = Json::array();
  for (const T& element : list) json.push_back(Encode(element));
  return json;
}

template <class T>
Json Encode(const std::optional<std::vector<T>>& list) {
  return list ? Encode(*list) : Json::array();
}

template <Record T>
bool Decode(const Json& json, T& record) {
  if (!json.is_object()) return false;
  return T::Fields(record, [&json](std::string_view name, auto& field) {
    auto it = json.find(name);
    return it == json.end() || Decode(*it, field);
  });
}

template <class T>
bool Decode(const Json& json, std::vector<T>& list) {
  if (!json.is_array()) return false;
  list.clear();
  for (const Json& element : json) {
    T& value = list.emplace_back();
    if (!Decode(element, value)) return false;
  }
  return true;
}

template <class T>
bool Decode(const Json& json, std::optional<std::vector<T>>& list) {
  return Decode(json, list.emplace());
}

/// Parses `text` as a JSON object into `record`; false when it is not JSON or does not match.
template <Record T>
bool Parse(std::string_view text, T& record) {
  Json json = Json::parse(text, nullptr, false);
  return !json.is_discarded() && Decode(json, record);
}

/// The compact JSON text of `record`.
template <Record T>
std::string Dump(const T& record) {
  return Encode(record).dump();
}

}  // namespace RecordJson
