#pragma once

#include <vector>

#include "tools/Subcommand.h"

namespace tools {

/// `encrypt-table IN.json -o OUT.txt [--key-file FILE]`: a configuration table as the game's
/// encrypted text resource (Base64 of the cipher of its compact JSON).
std::vector<Subcommand> TableCommands();

}  // namespace tools
