/*
 * Joins the command groups into one list, table commands first, moving each entry out of its
 * group's temporary vector.
 */
#include "tools/LevelCommands.h"
#include "tools/Subcommand.h"
#include "tools/TableCommands.h"

namespace tools {

std::vector<Subcommand> AllSubcommands() {
  std::vector<Subcommand> all;
  for (auto group : {TableCommands, LevelCommands})
    for (Subcommand& command : group()) all.push_back(std::move(command));
  return all;
}

}  // namespace tools
