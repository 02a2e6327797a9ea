#!/usr/bin/env python3
"""The layer check on a small tree of its own: it must name what runs up and pass what does not."""

import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

CASES = [
    # (name, files, expected faults as substrings; empty means clean)
    ("an include of the layer below", {"high/A.cpp": '#include "low/B.h"\n'}, []),
    ("an include of the own layer", {"low/A.cpp": '#include "low/B.h"\n'}, []),
    ("an include that runs up", {"low/A.cpp": '#include <x>\n#include "high/B.h"\n'},
     ['src/low/A.cpp:2: includes "high/B.h"']),
    ("a system include is not a layer", {"low/A.h": '#include "glm/vec3.hpp"\n'}, []),
    ("a program uses every layer", {"app/Main.cpp": '#include "high/B.h"\n'}, []),
    ("programs do not use each other", {"app/Main.cpp": '#include "tools/T.h"\n'},
     ['src/app/Main.cpp:1: includes "tools/T.h"']),
    ("a library linked up", {"low/CMakeLists.txt":
                             "add_library(rollaway_low STATIC A.cpp)\n"
                             "target_link_libraries(rollaway_low PUBLIC\n  rollaway_high_part)\n"},
     ["src/low/CMakeLists.txt:2: links rollaway_high_part"]),
    ("a library linked down", {"high/CMakeLists.txt":
                               "target_link_libraries(rollaway_high PUBLIC rollaway_low rollaway_options)\n"},
     []),
]


def main():
    failed = 0
    for name, files, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            src = pathlib.Path(folder)
            for layer in ("low", "high", "app", "tools"):
                (src / layer).mkdir()
            for relative, text in files.items():
                (src / relative).write_text(text, encoding="utf-8")
            faults = check_layers.check(src, ["low", "high"], ["app", "tools"])
        ok = len(faults) == len(expected) and all(
            any(want in fault for fault in faults) for want in expected)
        if not ok:
            failed += 1
            print(f"{name}: expected {expected}, found {faults}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
