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
  X(std::string, language, "")                                                             \
  /* The 3D scene's edges smoothed by the renderer's edge filter. */                       \
  X(bool, antiAliasing, true)

/// The game's own settings record, stored under its own key beside the four given records and in
/// the same way (encrypted, saved when the game goes to the background or quits, an unreadable
/// value kept aside and replaced by the defaults).
class Options : public Data<Options> {
 public:
  static constexpr const char* kKey = "Options";
  /// No display is wider or taller than this many points; a stored window side beyond it (or
  /// below 0) is not one the game wrote.
  static constexpr std::int32_t kMaxWindowSide = 16384;

  std::string name() const override { return kKey; }

  /// A window size out of range reads as none (the default size); whether it was.
  bool KeepInRange() {
    auto bad = [](std::int32_t side) { return side < 0 || side > kMaxWindowSide; };
    if (!bad(windowWidth) && !bad(windowHeight)) return false;
    windowWidth = 0;
    windowHeight = 0;
    return true;
  }

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    bool read = true;
#define ROLLAWAY_OPTION_VISIT(type, field, initial) read = read && visit(#field, self.field);
    ROLLAWAY_OPTIONS(ROLLAWAY_OPTION_VISIT)
#undef ROLLAWAY_OPTION_VISIT
    return read;
  }

#define ROLLAWAY_OPTION_FIELD(type, field, initial) type field = initial;
  ROLLAWAY_OPTIONS(ROLLAWAY_OPTION_FIELD)
#undef ROLLAWAY_OPTION_FIELD
};
