/*
 * Checks the JSON text form of a level in both directions: the exact text LevelText::Write
 * produces, and what LevelText::Parse accepts, rejects and reports. Valid levels are written and
 * parsed back and must compare equal. Tests of single values use OneRecord(), which splices raw
 * text into an otherwise valid level, and the error tests damage such a text in one place each. A
 * parse yields either a level or an error text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "level/LevelText.h"

namespace {

// Position and rotation have unequal components, so a writer or reader that swaps two of them is
// caught.
WuTiZu Record(std::string name, std::int32_t group, std::vector<WuTiLei> behaviours = {}) {
  // glm::quat's four-number constructor takes w first: a quarter turn about y.
  return WuTiZu(FangKuai({1.5f, -2, 0.25f}, glm::quat(0.70710677f, 0, 0.70710677f, 0), {1, 1, 1},
                         std::move(name), true, "Untagged"),
                group, std::move(behaviours));
}

TEST(LevelTextTest, EmptyLevel) {
  EXPECT_EQ(LevelText::Write(WuTi()), R"({"wuTiZus":[]})");
  // A level without records is valid, unlike a text without the "wuTiZus" key.
  LevelText::Parsed parsed = LevelText::Parse(R"({"wuTiZus":[]})");
  ASSERT_TRUE(parsed.level) << parsed.error;
  EXPECT_TRUE(parsed.level->wuTiZus.empty());
}

TEST(LevelTextTest, WritesEveryKeyInFieldOrderCompactly) {
  WuTi level;
  // The name appears as "Coin" in the expected text, without its suffix.
  level.wuTiZus.push_back(Record("Coin (3)", 0, {WuTiLei("KaiGuanKongZhiID", {"0", "1", "5"})}));
  level.wuTiZus.push_back(
      WuTiZu(FangKuai({0, 10, 0}, glm::quat(1, 0, 0, 0), {2, 2, 2}, "门\"A\"", false, ""), 1));
  // Whole floats keep a ".0" while guangXi is a bare integer. Rotation is written x, y, z, w
  // although the glm constructor takes w first, so the identity reads 0, 0, 0, 1.
  const char* expected =
      R"({"wuTiZus":[{"fangKuais":{"position":{"x":1.5,"y":-2.0,"z":0.25},)"
      R"("rotation":{"x":0.0,"y":0.70710677,"z":0.0,"w":0.70710677},)"
      R"("localScale":{"x":1.0,"y":1.0,"z":1.0},"name":"Coin","setActive":true,"tag":"Untagged"},)"
      R"("guangXi":0,"wuTiLei":[{"type":"KaiGuanKongZhiID","shuJu":["0","1","5"]}]},)"
      R"({"fangKuais":{"position":{"x":0.0,"y":10.0,"z":0.0},)"
      R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"localScale":{"x":2.0,"y":2.0,"z":2.0},)"
      R"("name":"门\"A\"","setActive":false,"tag":""},"guangXi":1,"wuTiLei":[]}]})";
  EXPECT_EQ(LevelText::Write(level), expected);

  LevelText::Parsed parsed = LevelText::Parse(expected);
  ASSERT_TRUE(parsed.level) << parsed.error;
  EXPECT_EQ(*parsed.level, level);
}

TEST(LevelTextTest, FloatsReadBackBitForBit) {
  // Edge values of a float: negative zero, the largest finite value, and the smallest subnormal
  // and normal ones. 16777217 has no exact float and is already rounded to 16777216 in the
  // literal; the text must give back that rounded value.
  const float values[] = {0.1f,
                          -0.0f,
                          1e-8f,
                          3.4028235e38f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(),
                          16777217.0f,
                          123456.789f,
                          -7.0f};
  for (float value : values) {
    SCOPED_TRACE(value);
    WuTi level;
    level.wuTiZus.push_back(Record("Cube", 0));
    level.wuTiZus[0].fangKuais.position = {value, value, value};
    level.wuTiZus[0].fangKuais.rotation = glm::quat(value, value, value, value);
    LevelText::Parsed parsed = LevelText::Parse(LevelText::Write(level));
    ASSERT_TRUE(parsed.level) << parsed.error;
    const FangKuai& read = parsed.level->wuTiZus[0].fangKuais;
    // Compared as bits because -0.0f == 0.0f would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.position.y), std::bit_cast<std::uint32_t>(value));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.rotation.w), std::bit_cast<std::uint32_t>(value));
  }
}

// Both arguments go into the text unquoted and unchecked, so a caller controls the exact spelling
// of the number, even one that JSON forbids.
std::string OneRecord(const std::string& x, const std::string& guangXi) {
  return R"({"wuTiZus":[{"fangKuais":{"position":{"x":)" + x +
         R"(,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"localScale":{"x":1,"y":1,"z":1},)"
         R"("name":"Cube","setActive":true,"tag":"Untagged"},"guangXi":)" +
         guangXi + R"(,"wuTiLei":[]}]})";
}

TEST(LevelTextTest, AcceptsAnyNumberForm) {
  // Negative zero is listed with and without a fraction or exponent, since a reader that takes
  // "-0" for an integer would lose its sign. The value beside "-05" is never compared.
  const std::pair<const char*, float> xs[] = {
      {"2", 2.0f},     {"2.0", 2.0f},   {"2e0", 2.0f}, {"0.2E+1", 2.0f}, {"-0", -0.0f},
      {"-0.0", -0.0f}, {"-0e0", -0.0f}, {"0", 0.0f},   {"-05", 0.0f},    {"1e-3", 1e-3f}};
  for (const auto& [text, value] : xs) {
    SCOPED_TRACE(text);
    LevelText::Parsed parsed = LevelText::Parse(OneRecord(text, "3"));
    if (std::string_view(text) == "-05") {
      EXPECT_FALSE(parsed.level) << "a leading zero is not JSON";
      continue;
    }
    ASSERT_TRUE(parsed.level) << parsed.error;
    // Bit for bit: −0 and +0 compare equal as floats.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed.level->wuTiZus[0].fangKuais.position.x),
              std::bit_cast<std::uint32_t>(value));
  }
  // An integer field accepts a fraction or exponent as long as the value is whole: 30E-1 is 3. The
  // error cases below include 0.5, which is refused.
  for (const char* group : {"3", "3.0", "3e0", "30E-1"}) {
    SCOPED_TRACE(group);
    LevelText::Parsed parsed = LevelText::Parse(OneRecord("0", group));
    ASSERT_TRUE(parsed.level) << parsed.error;
    EXPECT_EQ(parsed.level->wuTiZus[0].guangXi, 3);
  }
}

TEST(LevelTextTest, WhiteSpaceAndEscapesReadAsTheCompactText) {
  WuTi level;
  // A "-0" inside a text is text, never a number.
  level.wuTiZus = {Record("Coin", 0, {WuTiLei("KaiGuanKongZhiID", {"0", "1", "-0"})}),
                   Record("Road \"-0\" -0", 1)};
  const std::string compact = LevelText::Write(level);
  std::string spaced;
  for (char c : compact)
    spaced += (c == ',' || c == ':' || c == '{') ? std::string(1, c) + "\n  " : std::string(1, c);
  std::string escaped = compact;
  escaped.replace(escaped.find("Road"), 4, R"(R\u006fad)");
  const std::pair<const char*, std::string> cases[] = {
      {"compact", compact}, {"white space", spaced}, {"escapes", escaped}};
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    LevelText::Parsed parsed = LevelText::Parse(text);
    ASSERT_TRUE(parsed.level) << parsed.error;
    EXPECT_EQ(*parsed.level, level);
  }
}

TEST(LevelTextTest, TextOutsideTheLayoutIsAParseError) {
  const std::string good = OneRecord("0", "0");
  // Changes the first occurrence only. If `from` is not in the text, find() gives npos and
  // replace() throws, so a change to OneRecord() must be carried over to the cases.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each case breaks one thing. The fragments ending in },"r reach into the rotation key, which
  // pins them to the position. 2147483648 is one above the largest 32-bit signed integer, 1e39 is
  // beyond the float maximum of about 3.4e38, and the byte 0xff never occurs in UTF-8.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not JSON", "wuTiZus"},
      {"truncated", good.substr(0, good.size() - 2)},
      {"an array", "[]"},
      {"no records key", R"({"records":[]})"},
      {"records not an array", R"({"wuTiZus":{}})"},
      {"record not an object", R"({"wuTiZus":[1]})"},
      {"position a string", replaced(R"("x":0,"y":0,"z":0},"r)", R"("x":"0","y":0,"z":0},"r)")},
      {"missing w", replaced(R"(,"w":1)", "")},
      {"name a number", replaced(R"("Cube")", "7")},
      {"setActive a number", replaced("true", "1")},
      {"missing tag", replaced(R"(,"tag":"Untagged")", "")},
      {"guangXi fractional", replaced(R"("guangXi":0)", R"("guangXi":0.5)")},
      {"guangXi too large", replaced(R"("guangXi":0)", R"("guangXi":2147483648)")},
      {"guangXi a string", replaced(R"("guangXi":0)", R"("guangXi":"0")")},
      {"float out of range", replaced(R"("x":0,"y":0,"z":0},"r)", R"("x":1e39,"y":0,"z":0},"r)")},
      {"behaviours missing", replaced(R"(,"wuTiLei":[])", "")},
      {"behaviour without data", replaced(R"("wuTiLei":[])", R"("wuTiLei":[{"type":"ChuFa"}])")},
      {"data not strings", replaced(R"("wuTiLei":[])", R"("wuTiLei":[{"type":"A","shuJu":[0]}])")},
      {"bad UTF-8", replaced("Cube", "Cu\xff")},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    LevelText::Parsed parsed = LevelText::Parse(text);
    EXPECT_FALSE(parsed.level);
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(LevelTextTest, ParseErrorNamesTheRecord) {
  WuTi level;
  level.wuTiZus = {Record("Cube", 0), Record("Cube", 1)};
  std::string text = LevelText::Write(level);
  // The first record has group 0, so the search can only hit the second. The 11 characters are the
  // key with its quotes, the colon and the digit; the new text turns the number into a string.
  text.replace(text.find(R"("guangXi":1)"), 11, R"("guangXi":"1")");
  LevelText::Parsed parsed = LevelText::Parse(text);
  ASSERT_FALSE(parsed.level);
  // Records are counted from zero, so the second one is "record 1".
  EXPECT_NE(parsed.error.find("record 1"), std::string::npos) << parsed.error;
}

}  // namespace
