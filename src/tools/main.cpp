// rollaway-level: the content tools of the build (tables and level files).

#include <iostream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "tools/Subcommand.h"
#include "tools/ToolArgs.h"

namespace {

void PrintUsage(const std::vector<tools::Subcommand>& commands) {
  std::cout << "usage: rollaway-level COMMAND ARGS...\n";
  for (const tools::Subcommand& command : commands)
    std::cout << "  rollaway-level " << command.name << " " << command.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<tools::Subcommand> commands = tools::AllSubcommands();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Must come before the tests below, which read args[0].
  if (args.empty()) return tools::Fail("no command given (see --help)");
  // Options count only in first place: in `rollaway-level NAME --help` the subcommand itself
  // receives `--help`.
  if (args[0] == "--help" || args[0] == "-h") {
    PrintUsage(commands);
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "rollaway-level " << BuildSettings::kVersion << "\n";
    return 0;
  }
  // The command's result becomes the exit status. It gets only what follows its own name: for
  // `rollaway-level NAME a b` that is {a, b}.
  for (const tools::Subcommand& command : commands)
    if (command.name == args[0]) return command.run({args.begin() + 1, args.end()});
  return tools::Fail("unknown command \"" + args[0] + "\" (see --help)");
}
