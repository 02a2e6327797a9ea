#pragma once

#include <vector>

#include "tools/Subcommand.h"

namespace tools {

/// The level file subcommands:
///   `decode FILE [--key-file K]`: the level as readable JSON on standard output;
///   `encode IN.json -o OUT.txt [--key-file K]`: a level source as a level file;
///   `export SCENE.prefab.json -o OUT.txt [--content DIR] [--key-file K]`: the exporter's walk
///     over a scene template laid out by hand;
///   `check FILE --content DIR [--key-file K]`: every record against the level templates of
///     DIR/resources/Prefabs/Checkpoint. FILE is a level file, or a level source when it ends in
///     ".json".
std::vector<Subcommand> LevelCommands();

}  // namespace tools
