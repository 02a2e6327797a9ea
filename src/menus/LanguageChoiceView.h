#pragma once

#include <span>
#include <string_view>

#include "framework/BaseActivity.h"

class LanguageChoiceEntity;

/// Lets the player pick the game's language on the settings page: the device's, or one of the
/// seven the game is written in, each shown by its own name. The choice is kept in the Options
/// record and takes effect at the next start, as the texts are read once per run.
class LanguageChoiceView : public BaseActivity {
 public:
  /// One choice: the locale code kept in Options (empty: the device's language) and its name.
  struct Choice {
    std::string_view code;
    /// The language's name in itself; for the device's language, the text key of its name.
    std::string_view name;
  };
  /// The choices in the order the arrows step through them.
  static std::span<const Choice> Choices();

  LanguageChoiceEntity* Entity = nullptr;

  /// Steps the choice by `step` (−1 or +1), wrapping around.
  void Step(int step);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// Shows the choice stored in Options.
  void Refresh();
};
