/*
 * Picks one column of the text table by locale code, copies it into a dictionary keyed by row ID,
 * and serves look-ups and UI texts from that dictionary. Init has to run after ConfigController
 * has loaded the table and before a text is wanted, since the table is released once it has been
 * copied.
 */
#include "data/LanguageManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "data/ConfigController.h"
#include "data/DeviceLanguage.h"
#include "data/Options.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace {

using Param = Entity_LanguageConfig::Param;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which non-ASCII bytes can give as plain char.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

/// Whether a Chinese locale's script or region ("Hant", "TW", "HK", "MO") is the traditional one.
bool IsTraditional(std::string_view subtags) {
  std::string lower = Lower(subtags);
  // Tags are read from left to right and the first known one decides, so "-Hant-CN" is traditional
  // although "cn" alone would not be. The leading separator only yields an empty tag, which
  // matches nothing.
  for (std::size_t start = 0; start < lower.size();) {
    std::size_t end = lower.find_first_of("-_", start);
    if (end == std::string::npos) end = lower.size();
    std::string_view tag = std::string_view(lower).substr(start, end - start);
    if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return true;
    if (tag == "hans" || tag == "cn" || tag == "sg") return false;
    start = end + 1;
  }
  return false;
}

}  // namespace

void LanguageManager::Init() {
  GetLanguageContent(PlayLanguage());
}

std::string LanguageManager::PlayLanguage() {
  if (DeviceLanguage::IsSet()) return DeviceLanguage::Get();
  const std::string& chosen = Options::Instance().language;
  return chosen.empty() ? DeviceLanguage::Get() : chosen;
}

LanguageManager::Column LanguageManager::ColumnOf(std::string_view lan) {
  // "de_DE.UTF-8@euro": the codeset and modifier say nothing about the language.
  lan = lan.substr(0, lan.find_first_of(".@"));
  // Without a separator the search gives npos; min turns it into the length, so that substr(split)
  // below yields an empty view instead of throwing. "zh_TW.UTF-8" is first cut to "zh_TW"; split
  // is then 2, the language "zh", and "_TW" goes to IsTraditional.
  const std::size_t split = std::min(lan.find_first_of("-_"), lan.size());
  const std::string language = Lower(lan.substr(0, split));
  if (language == "ja") return &Param::Japanese;
  if (language == "ko") return &Param::Korean;
  if (language == "ru") return &Param::Russian;
  if (language == "de") return &Param::German;
  if (language == "zh")
    return IsTraditional(lan.substr(split)) ? &Param::ChineseTraditional : &Param::Chinese;
  return &Param::English;
}

void LanguageManager::GetLanguageContent(std::string_view lan) {
  const Column column = ColumnOf(lan);
  ConfigController& config = ConfigController::Instance();
  // emplace keeps an existing entry, so the first of several rows with the same ID wins, and a
  // second call would not replace texts already in the dictionary.
  if (config.LanguageConfig)
    for (const Param& row : config.LanguageConfig->param) dict.emplace(row.ID, row.*column);
  config.LanguageConfig.reset();
}

bool LanguageManager::Language_bool(const std::string& key) const {
  return dict.contains(key);
}

std::optional<std::string> LanguageManager::LanguageSetUIText(const std::string& key) const {
  auto it = dict.find(key);
  if (it == dict.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> LanguageManager::LanguageSetUIText(std::int32_t key1) const {
  return LanguageSetUIText(std::to_string(key1));
}

// Works in one pass from left to right; inserted arguments go straight to the output and are not
// searched for placeholders themselves.
std::string LanguageManager::Format(std::string_view text,
                                    std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    out += text.substr(0, open);
    if (open == std::string_view::npos) break;
    text.remove_prefix(open);
    const std::size_t close = text.find('}');
    std::size_t index = 0;
    const char* digits = text.data() + 1;
    // Without a closing brace the range is made empty, so from_chars reports an error and the
    // brace is kept as text.
    const char* end = text.data() + (close == std::string_view::npos ? 1 : close);
    const auto [stop, error] = std::from_chars(digits, end, index);
    // stop == end demands that the number fills the braces, so "{}" and "{1x}" stay as they are.
    if (close != std::string_view::npos && error == std::errc() && stop == end &&
        index < args.size()) {
      out += *(args.begin() + index);
      text.remove_prefix(close + 1);
    } else {
      // Only the brace is consumed, so a placeholder right after it is still found: "{{0}" with
      // the argument "5" gives "{5".
      out += '{';
      text.remove_prefix(1);
    }
  }
  return out;
}

void LanguageManager::Text_YuYan(engine::GameObject& g) const {
  // An inactive object ends the walk for its whole subtree, and its texts stay unchanged.
  if (!g.ActiveInHierarchy()) return;
  if (auto it = dict.find(g.Name()); it != dict.end()) {
    for (engine::Text* text : g.GetComponents<engine::Text>()) {
      engine::Log::Info(g.Name());
      text->SetText(it->second);
    }
  }
  // The children are visited whether or not this object's name was a key.
  for (int i = 0; i < g.ChildCount(); ++i) Text_YuYan(g.Child(i));
}
