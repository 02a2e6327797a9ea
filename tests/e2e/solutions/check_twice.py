"""Every solution played twice, each time by a fresh player in order, gives the same dumps byte for
byte: headless runs step a fixed frame, so anything that differs between two runs is a fault
(an unseeded draw, an order taken from a hash table, a time read from the wall clock)."""
import sys
import tempfile
from pathlib import Path

from solutions_e2e import run_ok, solutions

binary, content, folder = sys.argv[1:4]
levels = solutions(folder)


def play_all():
    """The dump at the end of each level, played in order in one fresh user folder."""
    dumps = []
    with tempfile.TemporaryDirectory() as work:
        for level, script in levels:
            run_ok(binary, content, work, script + "dump end.json\napp quit\n")
            dumps.append((level, (Path(work) / "end.json").read_bytes()))
    return dumps


first, second = play_all(), play_all()
for (level, a), (_, b) in zip(first, second):
    assert a == b, f"level {level}: the second run's dump differs from the first"
print(f"{len(first)} solutions gave the same dumps twice")
