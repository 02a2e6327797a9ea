#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/Entity_LanguageConfig.h"
#include "framework/Singleton.h"

namespace engine {
class GameObject;
}

/// The texts of the device's language, by text key.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  /// A column of the text table.
  using Column = std::string Entity_LanguageConfig::Param::*;

  std::unordered_map<std::string, std::string> dict;

  /// Fills the dictionary for the language of this run; run once, after the tables are loaded.
  void Init();
  /// The language of this run: the one the app was started with (--lang), else the one the
  /// player chose on the settings page, else the device's.
  static std::string PlayLanguage();
  /// Fills the dictionary from the column of language `lan` and drops the text table.
  void GetLanguageContent(std::string_view lan);
  /// The column for a locale code: its own for Japanese, Korean, Russian, German and both Chinese
  /// scripts (unspecified Chinese reads as simplified), English for every other language.
  static Column ColumnOf(std::string_view lan);

  /// Whether there is a text for `key`.
  bool Language_bool(const std::string& key) const;
  /// The text for `key`; none when there is none.
  std::optional<std::string> LanguageSetUIText(const std::string& key) const;
  /// The text for the decimal key `key1`.
  std::optional<std::string> LanguageSetUIText(std::int32_t key1) const;
  /// `text` with every placeholder "{i}" replaced by `args[i]`, as the table's format texts
  /// (text 24, "{0}" the price) expect; a placeholder without an argument stays as it is.
  static std::string Format(std::string_view text, std::initializer_list<std::string_view> args);

  /// 文本语言: gives every text element in the active part of the tree of `g`, parents first,
  /// whose object is named after a text key, the text of that key.
  void Text_YuYan(engine::GameObject& g) const;
};
