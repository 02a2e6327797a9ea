#include "gameplay/pages/ShowTip.h"

#include "data/LanguageManager.h"
#include "services/bridges/JingTaiLei.h"

void ShowTip(std::int32_t textId) {
  // Like the tips page, an absent text is still shown, as an empty message.
  JingTaiLei::MakeToast(LanguageManager::Instance().LanguageSetUIText(textId).value_or(""));
}
