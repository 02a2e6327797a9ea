"""Helpers shared by the solution checks: solution notes and the dumped play state."""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from rollaway_e2e import load, run, run_ok  # noqa: E402,F401


def solutions(folder):
    """(level number, script text) of every V<n>.script, in level order."""
    found = []
    for path in Path(folder).glob("V*.script"):
        match = re.fullmatch(r"V(\d+)\.script", path.name)
        if match:
            found.append((int(match.group(1)), path.read_text()))
    return sorted(found)


def claimed_stars(script):
    """The star count the solution's note claims ("# stars: N")."""
    match = re.search(r"^# stars: (\d)$", script, re.MULTILINE)
    assert match, "a solution's note says how many stars it earns"
    return int(match.group(1))


def find(node, name):
    """The first object called `name` in a dumped scene tree, depth first."""
    if node["name"] == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def ball(state):
    """World position of the ball in a dumped state."""
    for root in state["scene"]:
        found = find(root, "Sphere")
        if found:
            return found["position"]
    raise AssertionError("no ball in the scene")


def shown(state):
    """Names of the pages shown."""
    return {page["view"] for page in state["pages"] if page["active"]}
