/*
 * Implements the subcommands that read, write, export and check level files. Each handler parses
 * its arguments, resolves the key and stops at the first failure with Fail's status. Decode and
 * Check read through ReadLevel, while Encode and Export write through WriteLevel. Export and Check
 * also build a headless runtime over the content folder, and finish through Done, which may name
 * that folder.
 */
#include "tools/LevelCommands.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "level/BianLi.h"
#include "level/LevelCheck.h"
#include "level/LevelFile.h"
#include "level/LevelText.h"
#include "level/LevelTypes.h"
#include "platform/core/Log.h"
#include "platform/resources/ContentFolder.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "tools/ToolArgs.h"
#include "tools/ToolFiles.h"

namespace tools {
namespace {

/// One input file and the options a subcommand allows (each taking a value).
struct LevelArgs {
  std::filesystem::path input;
  // Keyed by the option as typed, dashes included, for example "--key-file".
  std::map<std::string, std::filesystem::path> options;

  // An empty path stands for an option that was not given; ResolveKey and ContentFolder take it as
  // the request for their default.
  std::filesystem::path Option(const std::string& name) const {
    auto it = options.find(name);
    return it == options.end() ? std::filesystem::path() : it->second;
  }
};

// Sorts the arguments into one input and option values, then checks that nothing required is
// absent. With "-o" allowed, {"a.json", "-o", "b.txt"} gives the input a.json and options["-o"] =
// b.txt. On failure error holds the message and the result is empty; nothing is printed here.
std::optional<LevelArgs> ParseArgs(const std::vector<std::string>& args,
                                   const std::vector<std::string>& allowed,
                                   const std::vector<std::string>& required, std::string& error) {
  LevelArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool known = std::find(allowed.begin(), allowed.end(), arg) != allowed.end();
    if (known && i + 1 < args.size()) {
      // arg still refers to the option after ++i moves on to its value. The value is taken as it
      // stands, even with a leading dash, and a repeated option keeps its last value.
      parsed.options[arg] = args[++i];
    } else if (known || (arg.starts_with("-") && arg != "-")) {
      // A known option gets this far only as the last argument, where no value can follow.
      error = known ? arg + " needs a value" : "unknown option " + arg;
      return std::nullopt;
    } else if (parsed.input.empty()) {
      // A lone "-" also lands here and is kept as the input path.
      parsed.input = arg;
    } else {
      error = "more than one input file (" + parsed.input.string() + ", " + arg + ")";
      return std::nullopt;
    }
  }
  if (parsed.input.empty()) {
    error = "an input file is needed";
    return std::nullopt;
  }
  for (const std::string& option : required) {
    if (parsed.options.count(option)) continue;
    error = option + " is needed";
    return std::nullopt;
  }
  return parsed;
}

// The span only borrows the string's bytes, so content must outlive it.
std::span<const std::uint8_t> BytesOf(const std::string& content) {
  return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
}

/// The level of a level file, or of a level source (a ".json" file); none after the error line.
std::optional<WuTi> ReadLevel(const std::filesystem::path& file, const std::string& key) {
  std::string error;
  std::optional<std::string> content = ReadFile(file, error);
  // The comma expression prints the error, drops Fail's status and returns an empty optional;
  // callers then return 1 without printing again.
  if (!content) return Fail(error), std::nullopt;
  // The comparison is case-sensitive: "a.json" is parsed as text, "a.JSON" is decoded as a level
  // file. The key plays no part for a source.
  if (file.extension() == ".json") {
    LevelText::Parsed parsed = LevelText::Parse(*content);
    if (!parsed.level) return Fail(file.string() + ": " + parsed.error), std::nullopt;
    return std::move(parsed.level);
  }
  LevelFile::Decoded decoded = LevelFile::Decode(BytesOf(*content), key);
  if (!decoded.level) return Fail(file.string() + ": " + decoded.error), std::nullopt;
  return std::move(decoded.level);
}

// Returns an exit status, so that handlers can pass the result straight on.
int WriteLevel(const WuTi& level, const std::filesystem::path& output, const std::string& key) {
  std::vector<std::uint8_t> bytes = LevelFile::Encode(level, key);
  std::string error;
  // The string is built from the byte range, so zero bytes inside the encoded level are kept.
  if (!WriteFileAtomically(output, std::string(bytes.begin(), bytes.end()), error))
    return Fail(error);
  return 0;
}

/// `--content`, or the content the build made, found as the game finds it.
std::filesystem::path ContentFolder(const LevelArgs& parsed) {
  std::filesystem::path given = parsed.Option("--content");
  return given.empty() ? engine::ContentBesideProgram(ROLLAWAY_CONTENT_FROM_TOOL) : given;
}

/// After a command that found the content itself, the folder it took; a failure's one line
/// names what failed instead.
int Done(const LevelArgs& parsed, const std::filesystem::path& contentDir, int status) {
  // The note goes to standard error, and only when the command succeeded with a folder the user
  // did not name.
  if (status == 0 && parsed.Option("--content").empty())
    std::cerr << "rollaway-level: content from " << contentDir.string() << "\n";
  return status;
}

/// A headless engine whose log stays quiet: the tools report their own one-line errors.
std::unique_ptr<engine::Runtime> QuietRuntime(const std::filesystem::path& contentDir) {
  // The echo goes off before the runtime is built, so lines logged during its construction stay
  // quiet too.
  engine::Log::SetEchoToStderr(false);
  auto runtime = std::make_unique<engine::Runtime>(
      engine::RuntimeOptions{.headless = true, .contentDir = contentDir});
  // Both registrations are done before the runtime is handed over, and the callers load their
  // templates only after that.
  engine::RegisterEngineComponents();
  RegisterLevelTypes();
  return runtime;
}

int Decode(const std::vector<std::string>& args) {
  std::string error;
  auto parsed = ParseArgs(args, {"--key-file"}, {}, error);
  if (!parsed) return Fail(error);
  auto key = ResolveKey(parsed->Option("--key-file"), error);
  if (!key) return Fail(error);
  std::optional<WuTi> level = ReadLevel(parsed->input, *key);
  // ReadLevel has already printed the reason.
  if (!level) return 1;
  // The compact text re-read keeps the field order, which is the order a reader expects.
  std::cout << nlohmann::ordered_json::parse(LevelText::Write(*level)).dump(2) << "\n";
  return 0;
}

// The input is parsed as level text whatever its extension, unlike in ReadLevel. The output file
// is not touched until parsing has succeeded.
int Encode(const std::vector<std::string>& args) {
  std::string error;
  auto parsed = ParseArgs(args, {"-o", "--key-file"}, {"-o"}, error);
  if (!parsed) return Fail(error);
  auto key = ResolveKey(parsed->Option("--key-file"), error);
  if (!key) return Fail(error);
  auto content = ReadFile(parsed->input, error);
  if (!content) return Fail(error);
  LevelText::Parsed level = LevelText::Parse(*content);
  if (!level.level) return Fail(parsed->input.string() + ": " + level.error);
  return WriteLevel(*level.level, parsed->Option("-o"), *key);
}

int Export(const std::vector<std::string>& args) {
  std::string error;
  auto parsed = ParseArgs(args, {"-o", "--key-file", "--content"}, {"-o"}, error);
  if (!parsed) return Fail(error);
  auto key = ResolveKey(parsed->Option("--key-file"), error);
  if (!key) return Fail(error);
  const std::filesystem::path contentDir = ContentFolder(*parsed);
  // Declared before scene, the runtime is destroyed after it, and it stays alive while the
  // instantiated objects are walked.
  std::unique_ptr<engine::Runtime> runtime = QuietRuntime(contentDir);
  // stem() removes just the last extension, so "Hill.prefab.json" is loaded under the name
  // "Hill.prefab".
  auto scene = engine::Template::LoadFile(parsed->input, parsed->input.stem().string(),
                                          runtime->GetResources());
  if (!scene) return Fail(parsed->input.string() + ": not a readable scene template");
  engine::GameObject& root = scene->Instantiate(runtime->GetScene(), nullptr);
  // WriteLevel runs first, as an argument; Done then sees its status and passes it through.
  return Done(*parsed, contentDir, WriteLevel(BianLi::Export(root), parsed->Option("-o"), *key));
}

int Check(const std::vector<std::string>& args) {
  std::string error;
  auto parsed = ParseArgs(args, {"--key-file", "--content"}, {}, error);
  if (!parsed) return Fail(error);
  auto key = ResolveKey(parsed->Option("--key-file"), error);
  if (!key) return Fail(error);
  // The level is read before the runtime is built, so an unreadable file fails without starting
  // the engine.
  std::optional<WuTi> level = ReadLevel(parsed->input, *key);
  if (!level) return 1;
  const std::filesystem::path contentDir = ContentFolder(*parsed);
  std::unique_ptr<engine::Runtime> runtime = QuietRuntime(contentDir);
  auto templates = runtime->GetResources().LoadTemplates("Prefabs/Checkpoint");
  // A folder without templates ends the command here, since there would be nothing to compare the
  // records with.
  if (templates.empty()) return Fail(contentDir.string() + ": no templates in Prefabs/Checkpoint");
  std::vector<std::string> problems = LevelCheck::Run(*level, templates);
  // Each problem gets its own line. Fail's status is ignored in the loop; the exit status below
  // depends on whether the list is empty.
  for (const std::string& problem : problems) Fail(parsed->input.string() + ": " + problem);
  return Done(*parsed, contentDir, problems.empty() ? 0 : 1);
}

}  // namespace

// The handlers have internal linkage, so other sources reach them through the entries of this
// list.
std::vector<Subcommand> LevelCommands() {
  return {
      {"decode", "FILE [--key-file FILE]", Decode},
      {"encode", "IN.json -o OUT.txt [--key-file FILE]", Encode},
      {"export", "SCENE.prefab.json -o OUT.txt [--content DIR] [--key-file FILE]", Export},
      {"check", "FILE [--content DIR] [--key-file FILE]", Check},
  };
}

}  // namespace tools
