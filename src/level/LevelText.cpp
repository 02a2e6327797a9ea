/*
 * Writes a level as compact JSON and reads it back, naming what does not fit. Write appends the
 * text piece by piece in a fixed key order, the one LevelFastReader expects. Parse first rewrites
 * integer negative zeros, then builds a JSON tree, from which Reader fills the level field by
 * field. Reader finds members by key, so their order is free here, and it stops at the first
 * misfit with the reason in error.
 */
#include "level/LevelText.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/RecordJson.h"

namespace {

using Json = nlohmann::json;

// 2^128 - 2^103, half a step above the largest float: numbers from here on round to infinity.
constexpr double kFloatOverflow = 0x1.ffffffp127;

void AppendFloat(std::string& out, float value) {
  out += RecordJson::Float(value).dump();
}

void AppendString(std::string& out, const std::string& value) {
  // The arguments ask for no line breaks and leave non-ASCII text as UTF-8. With replace, invalid
  // UTF-8 becomes the replacement character instead of throwing.
  out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// N comes from the keys alone, so values must point to at least N floats in the same order.
template <std::size_t N>
void AppendComponents(std::string& out, const char* const (&keys)[N], const float* values) {
  out += '{';
  for (std::size_t i = 0; i < N; ++i) {
    if (i) out += ',';
    out += '"';
    out += keys[i];
    out += "\":";
    AppendFloat(out, values[i]);
  }
  out += '}';
}

void AppendVector(std::string& out, const glm::vec3& value) {
  static const char* const kKeys[] = {"x", "y", "z"};
  const float values[] = {value.x, value.y, value.z};
  AppendComponents(out, kKeys, values);
}

// The components are picked by name because the memory order of a glm quaternion depends on its
// build settings.
void AppendQuaternion(std::string& out, const glm::quat& value) {
  static const char* const kKeys[] = {"x", "y", "z", "w"};
  const float values[] = {value.x, value.y, value.z, value.w};
  AppendComponents(out, kKeys, values);
}

// The literals carry the braces, commas and quoted keys between the values. Reordering the keys
// would still parse through Reader, but LevelFastReader would give up on the result.
void AppendRecord(std::string& out, const WuTiZu& record) {
  const FangKuai& placement = record.fangKuais;
  out += "{\"fangKuais\":{\"position\":";
  AppendVector(out, placement.position);
  out += ",\"rotation\":";
  AppendQuaternion(out, placement.rotation);
  out += ",\"localScale\":";
  AppendVector(out, placement.localScale);
  out += ",\"name\":";
  AppendString(out, placement.name);
  out += placement.setActive ? ",\"setActive\":true,\"tag\":" : ",\"setActive\":false,\"tag\":";
  AppendString(out, placement.tag);
  out += "},\"guangXi\":";
  out += std::to_string(record.guangXi);
  out += ",\"wuTiLei\":[";
  for (std::size_t i = 0; i < record.wuTiLei.size(); ++i) {
    const WuTiLei& behaviour = record.wuTiLei[i];
    if (i) out += ',';
    out += "{\"type\":";
    AppendString(out, behaviour.type);
    out += ",\"shuJu\":[";
    for (std::size_t k = 0; k < behaviour.shuJu.size(); ++k) {
      if (k) out += ',';
      AppendString(out, behaviour.shuJu[k]);
    }
    out += "]}";
  }
  out += "]}";
}

// Reads one level from a parsed document, naming the first thing that does not fit the layout.
class Reader {
 public:
  std::string error;

  // On false the level is partly filled and must be dropped, as Parse does.
  bool Level(const Json& json, WuTi& level) {
    const Json* records = Member(json, "wuTiZus", Json::value_t::array, "level");
    if (!records) return false;
    level.wuTiZus.resize(records->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
      // From here on errors name the record, for instance "record 3: ..."; those found earlier
      // start with "level".
      where_ = "record " + std::to_string(i);
      if (!Record((*records)[i], level.wuTiZus[i])) return false;
    }
    return true;
  }

 private:
  bool Fail(const std::string& what) {
    error = where_ + ": " + what;
    return false;
  }

  // Finds a member and checks its type; on a misfit the comma expression records the error and
  // then yields null. The pointer leads into the parsed document, so it is valid only while that
  // document lives.
  const Json* Member(const Json& object, const char* key, Json::value_t type, const char* owner) {
    if (!object.is_object()) return Fail(std::string(owner) + " is not an object"), nullptr;
    auto it = object.find(key);
    if (it == object.end()) return Fail(std::string(owner) + " has no \"" + key + "\""), nullptr;
    // Asking for number_float accepts any number, because the JSON reader stores 2 as an integer
    // and 2.0 as a float. Other types must match exactly.
    bool fits = type == Json::value_t::number_float ? it->is_number() : it->type() == type;
    if (!fits)
      return Fail(std::string("\"") + key + "\" has the wrong type: " + it->type_name()), nullptr;
    return &*it;
  }

  bool Float(const Json& object, const char* key, const char* owner, float& value) {
    const Json* member = Member(object, key, Json::value_t::number_float, owner);
    if (!member) return false;
    double number = member->get<double>();
    // Only the size is limited, not the precision: 1e39 is refused, while 16777217 is quietly
    // rounded to 16777216.
    if (!(std::fabs(number) < kFloatOverflow))
      return Fail(std::string("\"") + key + "\" of " + owner + " is not a 32-bit float");
    value = float(number);
    return true;
  }

  bool Vector(const Json& object, const char* key, glm::vec3& value) {
    const Json* member = Member(object, key, Json::value_t::object, "placement");
    return member && Float(*member, "x", key, value.x) && Float(*member, "y", key, value.y) &&
           Float(*member, "z", key, value.z);
  }

  bool Text(const Json& object, const char* key, const char* owner, std::string& value) {
    const Json* member = Member(object, key, Json::value_t::string, owner);
    if (member) value = member->get_ref<const std::string&>();
    return member != nullptr;
  }

  bool Placement(const Json& json, FangKuai& placement) {
    glm::quat& q = placement.rotation;
    const Json* rotation = nullptr;
    // The order of the chain decides which misfit is reported. The rotation is looked up inside
    // it, so a bad position is named first and a null rotation is not dereferenced.
    if (!Vector(json, "position", placement.position) ||
        !(rotation = Member(json, "rotation", Json::value_t::object, "placement")) ||
        !Float(*rotation, "x", "rotation", q.x) || !Float(*rotation, "y", "rotation", q.y) ||
        !Float(*rotation, "z", "rotation", q.z) || !Float(*rotation, "w", "rotation", q.w) ||
        !Vector(json, "localScale", placement.localScale) ||
        !Text(json, "name", "placement", placement.name))
      return false;
    const Json* active = Member(json, "setActive", Json::value_t::boolean, "placement");
    if (!active) return false;
    placement.setActive = active->get<bool>();
    return Text(json, "tag", "placement", placement.tag);
  }

  bool GroupNumber(const Json& json, std::int32_t& value) {
    const Json* member = Member(json, "guangXi", Json::value_t::number_float, "record");
    if (!member) return false;
    // Integers may come in any number form ("2", "2.0", "2e0"), but must be whole and in range.
    double number = member->get<double>();
    // Both limits are exact as doubles: 2147483647 passes and 2147483648 fails. The cast below
    // depends on this test, being undefined for values out of range.
    if (number != std::floor(number) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
      return Fail("\"guangXi\" is not a 32-bit integer: " + member->dump());
    value = std::int32_t(number);
    return true;
  }

  bool Behaviour(const Json& json, WuTiLei& behaviour) {
    // The data is looked up before the type, so a behaviour lacking both is reported for "shuJu".
    const Json* data = Member(json, "shuJu", Json::value_t::array, "behaviour");
    if (!data || !Text(json, "type", "behaviour", behaviour.type)) return false;
    behaviour.shuJu.clear();
    for (const Json& text : *data) {
      if (!text.is_string()) return Fail("\"shuJu\" holds a " + std::string(text.type_name()));
      behaviour.shuJu.push_back(text.get<std::string>());
    }
    return true;
  }

  bool Record(const Json& json, WuTiZu& record) {
    const Json* placement = Member(json, "fangKuais", Json::value_t::object, "record");
    // The second lookup runs only when the first succeeded, so it cannot overwrite the first
    // error.
    const Json* behaviours =
        placement ? Member(json, "wuTiLei", Json::value_t::array, "record") : nullptr;
    if (!behaviours || !Placement(*placement, record.fangKuais) ||
        !GroupNumber(json, record.guangXi))
      return false;
    record.wuTiLei.resize(behaviours->size());
    for (std::size_t i = 0; i < behaviours->size(); ++i)
      if (!Behaviour((*behaviours)[i], record.wuTiLei[i])) return false;
    return true;
  }

  std::string where_ = "level";
};

// The JSON reader takes "-0" for the integer 0 and loses its sign; a float field must keep it.
// The text with every integer −0 outside strings written "-0.0", or nothing when it has none
// (outside strings a '-' only starts a number).
std::optional<std::string> WithSignedZeros(std::string_view text) {
  std::optional<std::string> fixed;
  // Marks how much of the input has already been copied to the result; the stretch after it is
  // appended at the next replacement or at the end.
  std::size_t copied = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Inside a string a backslash also skips the character after it, so an escaped quote does not
    // end the string.
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' || i + 1 >= text.size() || text[i + 1] != '0') continue;
    // At the end of the text a blank stands in, so a final -0 counts as a complete number.
    const char after = i + 2 < text.size() ? text[i + 2] : ' ';
    // Forms such as -0.5 and -0e1 are already read as floats and keep their sign. The invalid -01
    // is left alone so that the parser still refuses it.
    if ((after >= '0' && after <= '9') || after == '.' || after == 'e' || after == 'E') continue;
    if (!fixed) fixed.emplace().reserve(text.size() + 16);
    // For [-0,1] the sign is at index 1: the first three characters and ".0" are appended, copied
    // becomes 3, and the tail completes [-0.0,1].
    fixed->append(text.substr(copied, i + 2 - copied)).append(".0");
    copied = i + 2;
  }
  if (fixed) fixed->append(text.substr(copied));
  return fixed;
}

}  // namespace

std::string LevelText::Write(const WuTi& level) {
  std::string out;
  // A rough guess of 256 characters per record that saves regrowth; longer text still fits, as the
  // string grows.
  out.reserve(64 + level.wuTiZus.size() * 256);
  out += "{\"wuTiZus\":[";
  for (std::size_t i = 0; i < level.wuTiZus.size(); ++i) {
    if (i) out += ',';
    AppendRecord(out, level.wuTiZus[i]);
  }
  out += "]}";
  return out;
}

LevelText::Parsed LevelText::Parse(std::string_view text) {
  const std::optional<std::string> signedZeros = WithSignedZeros(text);
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // which is tested next.
  Json json = Json::parse(signedZeros ? *signedZeros : text, nullptr, false);
  if (json.is_discarded()) return {std::nullopt, "not JSON text"};
  WuTi level;
  Reader reader;
  if (!reader.Level(json, level)) return {std::nullopt, reader.error};
  return {std::move(level), {}};
}
