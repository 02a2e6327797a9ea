#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// JSON nested deeper than this is refused: copying or printing a value recurses once per level,
/// and no file of the game comes near it.
inline constexpr int kMaxJsonDepth = 256;

struct JsonTooDeep : std::runtime_error {
  JsonTooDeep() : std::runtime_error("JSON nested deeper than " + std::to_string(kMaxJsonDepth)) {}
};

/// Json::parse that also refuses nesting deeper than kMaxJsonDepth: by throwing JsonTooDeep (or
/// the parser's own exceptions), or, without exceptions, as a discarded value.
template <class Json>
Json ParseJson(std::string_view text, bool allowExceptions = true) {
  auto limit = [](int depth, typename Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) throw JsonTooDeep();
    return true;
  };
  if (allowExceptions) return Json::parse(text, limit);
  try {
    return Json::parse(text, limit, false);
  } catch (const JsonTooDeep&) {
    return Json(Json::value_t::discarded);
  }
}

/// The number a JSON value holds, as a T, when it is a number that T can hold: integers in T's
/// range (a fraction is cut off), floats within the float range. Converting anything else would be
/// undefined behaviour, so outside data goes through here.
template <class T, class Json>
bool JsonNumberAs(const Json& json, T& out) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (json.is_number_integer()) {
    const bool isUnsigned = json.is_number_unsigned();
    const auto unsignedValue = json.template get<std::uint64_t>();
    const auto signedValue = json.template get<std::int64_t>();
    if constexpr (std::is_integral_v<T>) {
      if (isUnsigned ? !std::in_range<T>(unsignedValue) : !std::in_range<T>(signedValue))
        return false;
    }
    out = isUnsigned ? T(unsignedValue) : T(signedValue);
    return true;
  }
  if (!json.is_number_float()) return false;
  const double value = json.template get<double>();
  if constexpr (std::is_integral_v<T>) {
    constexpr double lowest = double(std::numeric_limits<T>::min());
    constexpr double beyond = double(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (!(value >= lowest && value < beyond)) return false;
  } else if constexpr (std::is_same_v<T, float>) {
    if (!(std::abs(value) <= double(std::numeric_limits<float>::max()))) return false;
  }
  out = T(value);
  return true;
}

}  // namespace engine
