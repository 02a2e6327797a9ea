/*
 * Turns the program's arguments into an AppOptions, or into the first reason to refuse them. Two
 * tables drive the work: one maps a switch to a bool member, the other maps an option name to a
 * setter that checks the text after it and stores the result. The parsing loop tries the switches
 * first, then the valued options, and stops at the first argument it cannot accept. Setters report
 * a bad value by returning false and the loop words the message, so a new option needs a member, a
 * table entry and a line of usage text.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace {

// std::from_chars ignores the locale and skips neither leading spaces nor a plus sign, so " 60",
// "+60" and empty text all give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "60fps" reads as 60 but stops before the f. A number too
  // large for the type comes back as an error code, as does a minus sign for an unsigned type.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// "WxH" with both sides positive.
bool ParseScreen(std::string_view text, AppOptions& options) {
  // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
  // is not a whole number. Both sides are checked before either is stored.
  std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto width = ParseNumber<int>(text.substr(0, x));
  auto height = ParseNumber<int>(text.substr(x + 1));
  if (!width || !height || *width <= 0 || *height <= 0) return false;
  options.screenWidth = *width;
  options.screenHeight = *height;
  return true;
}

using ValueSetter = std::function<bool(std::string_view, AppOptions&)>;

/// A setter for an option whose value is any non-empty text.
template <class Member>
ValueSetter SetText(Member AppOptions::*member) {
  // The explicit conversion lets one setter serve text members and path members alike, since both
  // can be built from a string_view.
  return [member](std::string_view value, AppOptions& options) {
    if (value.empty()) return false;
    options.*member = Member(value);
    return true;
  };
}

/// A setter for an option whose value is a whole number of `Number`.
template <class Number>
ValueSetter SetNumber(std::optional<Number> AppOptions::*member, Number minimum) {
  // The minimum is inclusive and captured by value, as the setter outlives this call. With a
  // minimum of 0, "0" is stored as a present value, which stays distinct from an option not given.
  return [member, minimum](std::string_view value, AppOptions& options) {
    auto number = ParseNumber<Number>(value);
    if (!number || *number < minimum) return false;
    options.*member = number;
    return true;
  };
}

/// Seconds of a frame: above 0 and at most the game clock's longest frame (1/3 s).
bool ParseFrameTime(std::string_view text, AppOptions& options) {
  auto seconds = ParseNumber<float>(text);
  // The negated comparison also refuses NaN, which from_chars can read and which would pass a
  // plain "<= 0" test.
  if (!seconds || !(*seconds > 0.0f) || *seconds > 1.0f / 3.0f) return false;
  options.frameTime = *seconds;
  return true;
}

// Built on the first call and kept for the run. The keys are views of string literals, which last
// as long as the program.
const std::map<std::string_view, ValueSetter>& ValueOptions() {
  static const std::map<std::string_view, ValueSetter> table = {
      {"--content", SetText(&AppOptions::contentDir)},
      {"--user-data", SetText(&AppOptions::userDataDir)},
      {"--lang", SetText(&AppOptions::lang)},
      {"--screen", ParseScreen},
      {"--frames", SetNumber<std::int64_t>(&AppOptions::frames, 0)},
      {"--script", SetText(&AppOptions::script)},
      {"--record", SetText(&AppOptions::record)},
      {"--dump", SetText(&AppOptions::dump)},
      {"--seed", SetNumber<std::uint32_t>(&AppOptions::seed, 0)},
      {"--frame-time", ParseFrameTime},
      {"--fps", SetNumber<int>(&AppOptions::fps, 0)},
  };
  return table;
}

const std::map<std::string_view, bool AppOptions::*>& FlagOptions() {
  static const std::map<std::string_view, bool AppOptions::*> table = {
      {"--headless", &AppOptions::headless}, {"--fixed-step", &AppOptions::fixedStep},
      {"--verbose", &AppOptions::verbose},   {"--help", &AppOptions::help},
      {"--version", &AppOptions::version},
  };
  return table;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (auto flag = FlagOptions().find(arg); flag != FlagOptions().end()) {
      options.*(flag->second) = true;
      continue;
    }
    auto valued = ValueOptions().find(arg);
    if (valued == ValueOptions().end()) return {std::nullopt, "unknown argument " + arg};
    if (i + 1 == args.size()) return {std::nullopt, arg + " needs a value"};
    // Advancing i consumes the value, so the loop does not read it as an option of its own:
    // "--frames 10" takes two turns of i in one pass.
    const std::string& value = args[++i];
    if (!valued->second(value, options))
      return {std::nullopt, "bad value for " + arg + ": " + value};
  }
  return {std::move(options), {}};
}

std::string UsageText() {
  return "usage: rollaway [--headless] [--content DIR] [--user-data DIR] [--lang CODE]\n"
         "                [--screen WxH] [--frames N] [--script FILE] [--record FILE]\n"
         "                [--dump FILE] [--seed N] [--frame-time SECONDS] [--fixed-step]\n"
         "                [--fps N] [--verbose] [--help] [--version]\n"
         "\n"
         "  --headless        no window, no audio device, a fixed frame time\n"
         "  --content DIR     the built content folder (default: the build's own)\n"
         "  --user-data DIR   preferences, log and analytics (default: "
         "$XDG_DATA_HOME/rollaway)\n"
         "  --lang CODE       the language: en, zh (or zh-Hans), zh-Hant, ja, ko, ru, de\n"
         "  --screen WxH      window size in pixels (default: the last one, at first 1280x720)\n"
         "  --frames N        stop after N frames\n"
         "  --script FILE     run an automation script or replay\n"
         "  --record FILE     record the run as a replay script\n"
         "  --dump FILE       write the state JSON when the run ends\n"
         "  --seed N          seed of the random numbers\n"
         "  --frame-time S    the fixed frame time of headless runs (default 1/60 s)\n"
         "  --fixed-step      a window steps the fixed frame time per frame, not the clock's\n"
         "  --fps N           cap a window at N frames a second, vsync off (0: no cap)\n"
         "  --verbose         information lines on the terminal too, not only errors\n"
         "  --help            this text\n"
         "  --version         the game's version\n";
}
