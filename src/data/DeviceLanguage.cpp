/*
 * Returns the language the app set, or else looks it up in the environment at each call without
 * storing it.
 */
#include "data/DeviceLanguage.h"

#include <cstdlib>

std::string DeviceLanguage::Get() {
  if (code_) return *code_;
  // A variable that is set but empty is passed over and the next one is tried.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return "";
}

void DeviceLanguage::Set(std::string code) {
  code_ = std::move(code);
}
