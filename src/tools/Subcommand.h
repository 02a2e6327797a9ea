#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// One subcommand of `rollaway-level`: it gets the arguments after its name and returns the exit
/// status (0 done, 1 failed after printing one error line).
struct Subcommand {
  std::string name;
  /// The arguments, for the usage text ("IN.json -o OUT.txt [--key-file FILE]").
  std::string usage;
  std::function<int(const std::vector<std::string>& args)> run;
};

/// Every subcommand, group by group; each group of subcommands lives in files of its own.
std::vector<Subcommand> AllSubcommands();

}  // namespace tools
