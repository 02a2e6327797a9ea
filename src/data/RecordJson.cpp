#include "data/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace RecordJson {

Json Float(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The shortest decimal that reads back as this float, widened through that text, is a double
  // whose own shortest form is the same decimal; the JSON writer prints doubles in shortest form.
  char text[32];
  auto result = std::to_chars(text, text + sizeof(text) - 1, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

bool Decode(const Json& json, std::int32_t& out) {
  if (json.is_number_integer()) {
    if (json.is_number_unsigned()) {
      auto value = json.get<std::uint64_t>();
      if (value > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return false;
      out = std::int32_t(value);
      return true;
    }
    auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
      return false;
    out = std::int32_t(value);
    return true;
  }
  if (!json.is_number_float()) return false;
  double value = json.get<double>();
  if (value != std::floor(value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return false;
  out = std::int32_t(value);
  return true;
}

bool Decode(const Json& json, float& out) {
  if (!json.is_number()) return false;
  // Beyond the float range the conversion is undefined: such a value reads as the largest float
  // of its sign, and a record with a narrower range brings it into that (KeepInRange).
  constexpr double kLargest = std::numeric_limits<float>::max();
  out = float(std::clamp(json.get<double>(), -kLargest, kLargest));
  return true;
}

bool Decode(const Json& json, double& out) {
  if (!json.is_number()) return false;
  out = json.get<double>();
  return true;
}

bool Decode(const Json& json, bool& out) {
  if (!json.is_boolean()) return false;
  out = json.get<bool>();
  return true;
}

bool Decode(const Json& json, std::string& out) {
  if (!json.is_string()) return false;
  out = json.get<std::string>();
  return true;
}

namespace {
constexpr const char* kChannels[] = {"r", "g", "b", "a"};
}  // namespace

bool Decode(const Json& json, glm::vec4& out) {
  if (!json.is_object()) return false;
  for (int i = 0; i < 4; ++i) {
    auto it = json.find(kChannels[i]);
    if (it != json.end() && !Decode(*it, out[i])) return false;
  }
  return true;
}

Json Encode(const glm::vec4& value) {
  Json json = Json::object();
  for (int i = 0; i < 4; ++i) json[kChannels[i]] = Float(value[i]);
  return json;
}

}  // namespace RecordJson
