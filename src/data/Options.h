#pragma once

#include <cstdint>
#include <string>

#include "data/Data.h"

/// The settings this game keeps beyond SetUpData's three (window, language; later control, sound
/// and picture). Each is one line of the list below: `X(type, name, default)`, where the type is
/// one RecordJson reads and writes (int32, float, bool, string) and the default is how the game
/// behaves before the player chooses anything, so a player without a stored record notices
/// nothing. The JSON key is the field's name; a stored record that lacks a newer setting reads
/// back with that setting's default.
#define ROLLAWAY_OPTIONS(X)                                                                \
  /* Window size in screen points when the game last ran windowed; 0 until then. */        \
  X(std::int32_t, windowWidth, 0)                                                          \
  X(std::int32_t, windowHeight, 0)                                                         \
  /* The window filled the screen at the last quit. */                                     \
  X(bool, fullscreen, false)                                                               \
  /* Locale code of the language chosen on the settings page ("ru", "zh-Hant"); empty: the \
     device's language. Read once at start-up. */                                          \
  X(std::string, language, "")

/// The game's own settings record, stored under its own key beside the four given records and in
/// the same way (encrypted, saved when the game goes to the background or quits, an unreadable
/// value kept aside and replaced by the defaults).
class Options : public Data<Options> {
 public:
  static constexpr const char* kKey = "Options";

#define ROLLAWAY_OPTION_FIELD(type, field, initial) type field = initial;
  ROLLAWAY_OPTIONS(ROLLAWAY_OPTION_FIELD)
#undef ROLLAWAY_OPTION_FIELD

  std::string name() const override {
    return kKey;
  }

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
#define ROLLAWAY_OPTION_VISIT(type, field, initial) visit(#field, self.field)&&
    return ROLLAWAY_OPTIONS(ROLLAWAY_OPTION_VISIT) true;
#undef ROLLAWAY_OPTION_VISIT
  }
};
