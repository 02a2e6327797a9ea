#!/usr/bin/env python3
"""Fails, naming file, line and include (or library), on anything under src/ that reaches up the
layer list: a layer may include and link itself and the layers below it; the programs on top may
use every layer but not each other."""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINKS = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)
LIBRARY = re.compile(r"\brollaway_(\w+)")
# Libraries that belong to no layer: build options and generated settings.
UNLAYERED = {"options"}


def rank_of(layers, programs):
    ranks = {name: i for i, name in enumerate(layers)}
    for program in programs:
        ranks[program] = len(layers)
    return ranks


def library_layer(name, ranks):
    """The layer of a library rollaway_<layer>[_<area>], or None for one outside the layers."""
    if name in UNLAYERED:
        return None
    for layer in sorted(ranks, key=len, reverse=True):
        if name == layer or name.startswith(layer + "_"):
            return layer
    return None


def check(src, layers, programs):
    ranks = rank_of(layers, programs)
    faults = []
    for path in sorted(src.rglob("*")):
        relative = path.relative_to(src)
        layer = relative.parts[0]
        if layer not in ranks or not path.is_file():
            continue
        if path.suffix in (".h", ".cpp"):
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1).split("/")[0]
                if target in ranks and reaches_up(layer, target, ranks, programs):
                    faults.append(f"src/{relative}:{number}: includes \"{match.group(1)}\", "
                                  f"and {target} stands above {layer}")
        elif path.name == "CMakeLists.txt":
            text = path.read_text(encoding="utf-8")
            for block in LINKS.finditer(text):
                number = text.count("\n", 0, block.start()) + 1
                for library in LIBRARY.findall(block.group(1)):
                    target = library_layer(library, ranks)
                    if target and reaches_up(layer, target, ranks, programs):
                        faults.append(f"src/{relative}:{number}: links rollaway_{library}, "
                                      f"and {target} stands above {layer}")
    return faults


def reaches_up(layer, target, ranks, programs):
    if target == layer:
        return False
    if layer in programs and target in programs:
        return True
    return ranks[target] > ranks[layer]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("src", type=pathlib.Path)
    parser.add_argument("--layers", nargs="+", required=True)
    parser.add_argument("--programs", nargs="*", default=[])
    args = parser.parse_args()
    missing = [layer for layer in args.layers + args.programs if not (args.src / layer).is_dir()]
    if missing:
        print("no folder under src/ for " + ", ".join(missing))
        return 1
    faults = check(args.src, args.layers, args.programs)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
