/*
 * Reads a level text in one forward pass without building a JSON tree. Cursor holds the position
 * and takes single tokens; the functions after it chain those calls with && in the order the
 * fields must come, so the first mismatch ends the whole read. Values go straight into the level
 * as they are met, which leaves it half filled on failure, and Read then drops it.
 */
#include "level/LevelFastReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Numbers from here on round to infinity as 32-bit floats (2^128 - 2^103).
constexpr double kFloatOverflow = 0x1.ffffffp127;

// Views the text without copying it, so the text must outlive the cursor. After a failed Key,
// String or Number the position may lie inside a token, so the caller must give up; a failed Take
// skips blanks at most, which lets Array try one character and then another.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() {
    SkipBlanks();
    return p_ == end_;
  }

  bool Take(char c) {
    SkipBlanks();
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  /// `"name":`
  bool Key(std::string_view name) {
    // The length test leaves room for the closing quote, so the later index stays inside the text:
    // key x needs at least two characters after the opening quote.
    if (!Take('"') || std::size_t(end_ - p_) < name.size() + 1 ||
        std::string_view(p_, name.size()) != name || p_[name.size()] != '"')
      return false;
    p_ += name.size() + 1;
    return Take(':');
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    const char* start = p_;
    while (p_ != end_ && *p_ != '"') {
      unsigned char c = static_cast<unsigned char>(*p_);
      // Escapes, control characters and non-ASCII text are left to the general reader.
      if (c == '\\' || c < 0x20 || c >= 0x80) return false;
      ++p_;
    }
    if (p_ == end_) return false;
    out.assign(start, p_);
    ++p_;
    return true;
  }

  /// A JSON number token, read as the general reader does: to the nearest double.
  bool Number(double& out) {
    SkipBlanks();
    const char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_) return false;
    // A leading zero stands alone, as JSON demands: in 01 the token ends after the 0, and the next
    // Take fails on the 1.
    if (*p_ == '0')
      ++p_;
    else if (!Digits())
      return false;
    // The comma expression steps over the point before asking for digits, so "1." is refused.
    if (p_ != end_ && *p_ == '.' && (++p_, !Digits())) return false;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!Digits()) return false;
    }
    // The token is scanned by hand first because from_chars also accepts forms such as inf and
    // nan. It keeps the sign of -0 and reports an error for a number beyond the range of a double.
    auto [last, error] = std::from_chars(start, p_, out);
    return error == std::errc() && last == p_;
  }

  bool Float(float& out) {
    double value = 0;
    // The range is tested before narrowing: 1e39 is a valid double but has no finite float.
    if (!Number(value) || !(std::fabs(value) < kFloatOverflow)) return false;
    out = float(value);
    return true;
  }

  bool Bool(bool& out) {
    SkipBlanks();
    for (bool value : {true, false}) {
      std::string_view word = value ? "true" : "false";
      // Only the prefix is compared; for a word like truex the leftover x makes the caller's next
      // Take fail.
      if (std::string_view(p_, std::size_t(end_ - p_)).starts_with(word)) {
        p_ += word.size();
        out = value;
        return true;
      }
    }
    return false;
  }

  /// Runs `item` for each element of an array; an empty array runs it never.
  template <class Item>
  bool Array(Item&& item) {
    // Once a comma is taken another item must follow, so a trailing comma as in ["0",] fails
    // inside item.
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!item()) return false;
    } while (Take(','));
    return Take(']');
  }

 private:
  void SkipBlanks() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Digits() {
    const char* start = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != start;
  }

  const char* p_;
  const char* end_;
};

bool Vector(Cursor& in, std::string_view key, glm::vec3& v) {
  return in.Key(key) && in.Take('{') && in.Key("x") && in.Float(v.x) && in.Take(',') &&
         in.Key("y") && in.Float(v.y) && in.Take(',') && in.Key("z") && in.Float(v.z) &&
         in.Take('}');
}

bool Placement(Cursor& in, FangKuai& f) {
  glm::quat& q = f.rotation;
  return in.Take('{') && Vector(in, "position", f.position) && in.Take(',') && in.Key("rotation") &&
         in.Take('{') && in.Key("x") && in.Float(q.x) && in.Take(',') && in.Key("y") &&
         in.Float(q.y) && in.Take(',') && in.Key("z") && in.Float(q.z) && in.Take(',') &&
         in.Key("w") && in.Float(q.w) && in.Take('}') && in.Take(',') &&
         Vector(in, "localScale", f.localScale) && in.Take(',') && in.Key("name") &&
         in.String(f.name) && in.Take(',') && in.Key("setActive") && in.Bool(f.setActive) &&
         in.Take(',') && in.Key("tag") && in.String(f.tag) && in.Take('}');
}

// Whole numbers pass in any notation, so 2, 2.0 and 2e0 all give 2 while 2.5 fails. The range test
// must come before the cast, which is undefined for values that do not fit.
bool GroupNumber(Cursor& in, std::int32_t& out) {
  double value = 0;
  if (!in.Key("guangXi") || !in.Number(value) || value != std::floor(value) ||
      value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return false;
  out = std::int32_t(value);
  return true;
}

bool Behaviour(Cursor& in, WuTiLei& b) {
  return in.Take('{') && in.Key("type") && in.String(b.type) && in.Take(',') && in.Key("shuJu") &&
         in.Array([&] { return in.String(b.shuJu.emplace_back()); }) && in.Take('}');
}

bool Record(Cursor& in, WuTiZu& r) {
  return in.Take('{') && in.Key("fangKuais") && Placement(in, r.fangKuais) && in.Take(',') &&
         GroupNumber(in, r.guangXi) && in.Take(',') && in.Key("wuTiLei") &&
         in.Array([&] { return Behaviour(in, r.wuTiLei.emplace_back()); }) && in.Take('}');
}

}  // namespace

std::optional<WuTi> LevelFastReader::Read(std::string_view text) {
  Cursor in(text);
  WuTi level;
  // AtEnd refuses text after the closing brace; only blanks may follow it.
  bool ok = in.Take('{') && in.Key("wuTiZus") &&
            in.Array([&] { return Record(in, level.wuTiZus.emplace_back()); }) && in.Take('}') &&
            in.AtEnd();
  if (!ok) return std::nullopt;
  return level;
}
