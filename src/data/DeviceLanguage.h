#pragma once

#include <optional>
#include <string>

/// The device's language as a locale code ("ja", "zh_TW", "zh-Hant-HK", "de_DE.UTF-8"). The app
/// sets it from --lang or the platform's preferred locales; unset, it is the environment's locale
/// (LC_ALL, then LC_MESSAGES, then LANG).
class DeviceLanguage {
 public:
  static std::string Get();
  static void Set(std::string code);
  /// Whether the app set the language (--lang), which then wins over the player's choice.
  static bool IsSet() { return code_.has_value(); }
  /// Back to the environment's locale; for test fixtures.
  static void ResetForTests() { code_.reset(); }

 private:
  static inline std::optional<std::string> code_;
};
