/*
 * Looks up a level's display name, level 3 under "LevelName3".
 */
#include "pagekit/LevelName.h"

#include "data/LanguageManager.h"

std::string LevelName(std::int32_t level) {
  return LanguageManager::Instance()
      .LanguageSetUIText("LevelName" + std::to_string(level))
      .value_or("");
}
