/*
 * Passes its own object to LanguageManager, whose dictionary must be filled before Start runs.
 */
#include "data/Language.h"

#include "data/LanguageManager.h"

void Language::Start() {
  LanguageManager::Instance().Text_YuYan(GetGameObject());
}
