/*
 * Steps the language setting through a fixed table and shows the result between two arrows. The
 * stored code in Options is the only state: Step turns it into a table index, moves that, writes
 * the new code back and calls Refresh. Refresh reads Options again, so the label follows what is
 * stored.
 */
#include "menus/LanguageChoiceView.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/LanguageManager.h"
#include "data/Options.h"
#include "menus/LanguageChoiceEntity.h"
#include "platform/scene/GameObject.h"

namespace {

/// The text key of the name of the device-language choice.
constexpr std::string_view kDeviceLanguageKey = "GenSuiXiTong";

// The device-language choice must stay first, because IndexOf answers 0 for a code it does not
// find.
constexpr std::array<LanguageChoiceView::Choice, 8> kChoices{{
    {"", kDeviceLanguageKey},
    {"en", "English"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant", "繁體中文"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"ru", "Русский"},
    {"de", "Deutsch"},
}};

/// The place of `code` among the choices; a code this build does not offer (written by another
/// build, or by hand) reads as the device's language.
std::size_t IndexOf(std::string_view code) {
  auto it = std::ranges::find(kChoices, code, &LanguageChoiceView::Choice::code);
  return it == kChoices.end() ? 0 : std::size_t(it - kChoices.begin());
}

}  // namespace

std::span<const LanguageChoiceView::Choice> LanguageChoiceView::Choices() {
  return kChoices;
}

void LanguageChoiceView::OnCreated() {
  Entity = G->GetComponent<LanguageChoiceEntity>();
  if (!Entity) return;
  if (engine::Button* previous = Entity->previous.Get())
    previous->onClick.AddListener([this] { Step(-1); });
  if (engine::Button* next = Entity->next.Get()) next->onClick.AddListener([this] { Step(1); });
}

void LanguageChoiceView::OnStarted() {
  Refresh();
}

void LanguageChoiceView::Step(int step) {
  const auto count = std::ptrdiff_t(kChoices.size());
  // In C++ the remainder of a negative number is negative, hence the added count and second
  // remainder. From index 0, step −1 gives −1, then 7, which is "de"; from 7, step +1 gives 8,
  // then 0.
  const std::ptrdiff_t index =
      ((std::ptrdiff_t(IndexOf(Options::Instance().language)) + step) % count + count) % count;
  Options::Instance().language = std::string(kChoices[std::size_t(index)].code);
  Refresh();
}

void LanguageChoiceView::Refresh() {
  engine::Text* text = Entity ? Entity->choice.Get() : nullptr;
  if (!text) return;
  const Choice& choice = kChoices[IndexOf(Options::Instance().language)];
  // Only the device-language choice has an empty code; its name is a key to look up, while the
  // others are shown as written.
  if (!choice.code.empty()) {
    text->SetText(std::string(choice.name));
    return;
  }
  // A key without a text leaves the label blank.
  text->SetText(
      LanguageManager::Instance().LanguageSetUIText(std::string(choice.name)).value_or(""));
}
