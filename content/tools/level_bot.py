#!/usr/bin/env python3
"""The level-authoring bot: plays a level headless, records its solution and measures how hard
it is. Every run is the real game, driven by an automation script and read back through dumps.

  level_bot.py record N WAYPOINTS   steer level N along the waypoints, write content/solutions/VN.script
  level_bot.py measure N [N ...]    measure the levels' solutions, write the figures into the README

Common options: --game BIN (the rollaway binary), --content DIR (the built content), --runs
(noisy replays per level, default 20), --seed. See content/solutions/README.md.

Headless runs step exactly 1/60 s, so a run is a pure function of its script: the bot steers by
growing the script a stretch at a time, replaying it from the start and reading where the ball
ends up.
"""
import argparse
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOLUTIONS = HERE.parent / "solutions"
# The dumped scene is read the way the solution checks read it.
sys.path.insert(0, str(HERE.parent.parent / "tests" / "e2e" / "solutions"))
from solutions_e2e import ball, find, shown  # noqa: E402
TEMPLATES = HERE.parent / "resources" / "Prefabs"
PER_PAGE = 10
# Frames of one steering stretch, and the frames between samples of the ball's path.
STRETCH = 12
SAMPLE = 15
# The steering error of a noisy replay: the stick's direction turned by a normal error of this
# many degrees and its push scaled by a normal error of this fraction, drawn per command.
ANGLE_ERROR_DEGREES = 3.0
PUSH_ERROR = 0.0
FIGURES_BEGIN = "<!-- bot figures -->"
FIGURES_END = "<!-- end of bot figures -->"


def run(args, work, script, name="run"):
    """Plays `script` in the user folder `work`/user; the completed process."""
    work = Path(work)
    (work / f"{name}.script").write_text(script)
    env = dict(os.environ, ROLLAWAY_NTP_HOST="127.0.0.1", ROLLAWAY_NTP_PORT="9", LC_ALL="en_US.UTF-8")
    return subprocess.run([args.game, "--headless", "--content", args.content, "--user-data",
                           str(work / "user"), "--script", str(work / f"{name}.script")],
                          cwd=work, env=env, capture_output=True, text=True, timeout=300)


def load(work, name):
    path = Path(work) / name
    return json.loads(path.read_text()) if path.exists() else None


def has_ball(state):
    return any(find(root, "Sphere") for root in state["scene"])


def opening(level):
    """From the main menu to the start of play of `level` (the level select opens on its page)."""
    return (f"wait 5\npress MainUIEntity.buttons[4]\nwait 30\n"
            f"press ChooseLevelItemEntity[{(level - 1) % PER_PAGE}].images[0]\nwait 60\n"
            "press kaiShiYouXiEntity.button\n")


def commands(script):
    """The script's lines without its note."""
    return "".join(line + "\n" for line in script.splitlines() if line and not line.startswith("#"))


def unlocked_folder(args, level, cache):
    """A user folder of a player who has completed levels 1..level-1 by their solutions."""
    if level in cache:
        return cache[level]
    if level == 1:
        folder = Path(tempfile.mkdtemp(prefix="bot-1-"))
    else:
        folder = fresh_copy(unlocked_folder(args, level - 1, cache))
        script = commands((SOLUTIONS / f"V{level - 1}.script").read_text())
        result = run(args, folder, script + "expect-page CompleteView\napp quit\n")
        if result.returncode != 0:
            raise RuntimeError(f"the solution of level {level - 1} no longer wins:\n{result.stderr}")
    cache[level] = folder
    return folder


def fresh_copy(folder):
    work = Path(tempfile.mkdtemp(prefix="bot-run-"))
    if (folder / "user").exists():
        shutil.copytree(folder / "user", work / "user")
    return work


# ---- record -----------------------------------------------------------------------------------

def stick_towards(position, velocity, target, speed):
    """The stick that steers the ball towards `target` at about `speed` m/s: it pushes the
    velocity towards the wanted one, so the ball slows before a turn instead of overshooting."""
    dx, dz = target[0] - position[0], target[1] - position[2]
    distance = math.hypot(dx, dz) or 1e-6
    wanted = min(speed, 1.5 * distance)
    want_x, want_z = dx / distance * wanted, dz / distance * wanted
    push_x, push_z = (want_x - velocity[0]) * 0.6, (want_z - velocity[1]) * 0.6
    length = math.hypot(push_x, push_z)
    if length > 1.0:
        push_x, push_z = push_x / length, push_z / length
    return push_x, push_z


def record(args):
    """Steers level N along its waypoints and writes the solution it found."""
    waypoints = json.loads(Path(args.waypoints).read_text())
    base = unlocked_folder(args, args.level, {})
    played = opening(args.level)
    last = None
    frames = 0
    for point in waypoints:
        target = (point["x"], point["z"])
        speed = point.get("speed", 4.0)
        reach = point.get("reach", 0.8)
        for _ in range(int(point.get("stretches", 200))):
            work = fresh_copy(base)
            result = run(args, work, played + "dump a.json\nwait 2\ndump b.json\n")
            a, b = load(work, "a.json"), load(work, "b.json")
            shutil.rmtree(work, ignore_errors=True)
            if result.returncode != 0 or not a or not b:
                raise RuntimeError(f"the run stopped:\n{result.stderr}")
            if "CompleteView" in shown(b):
                break
            if "OverView" in shown(b):
                raise RuntimeError(f"the ball fell after {frames} frames of play, near {ball(a)}")
            position, after = ball(a), ball(b)
            velocity = ((after[0] - position[0]) * 30.0, (after[2] - position[2]) * 30.0)
            if math.hypot(target[0] - position[0], target[1] - position[2]) < reach:
                break
            x, z = stick_towards(position, velocity, target, speed)
            command = f"joystick {x:.2f} {z:.2f}\n"
            if command != last:
                played += command
                last = command
            played += f"wait {STRETCH}\n"
            frames += STRETCH
        if point.get("hold"):
            played += f"joystick release\nwait {int(point['hold'])}\n"
            last = None
            frames += int(point["hold"])
    work = fresh_copy(base)
    result = run(args, work, played + "wait 30\nexpect-page CompleteView\ndump end.json\n")
    end = load(work, "end.json")
    if result.returncode != 0 or not end:
        raise RuntimeError(f"the waypoints do not finish the level:\n{result.stderr}")
    stars = end["records"]["Checkpoint"]["checkpoints"][args.level - 1]["Grade"]
    note = (f"# Level {args.level}: recorded by content/tools/level_bot.py from {Path(args.waypoints).name}.\n"
            f"# Starts at the main menu of a player who has completed level {args.level - 1}. "
            f"Completes in {end['timeSpend']:.2f} s of play.\n# stars: {stars}\n")
    out = SOLUTIONS / f"V{args.level}.script"
    out.write_text(note + played + "wait 30\n")
    print(f"level {args.level}: {end['timeSpend']:.2f} s, {stars} stars, written to {out.name}")


# ---- measure ----------------------------------------------------------------------------------

def with_noise(script, rng):
    """The script with every stick command turned and scaled by a small random error."""
    def perturb(match):
        x, z = float(match.group(1)), float(match.group(2))
        angle = math.radians(rng.gauss(0.0, ANGLE_ERROR_DEGREES))
        scale = max(0.0, 1.0 + rng.gauss(0.0, PUSH_ERROR))
        nx = (x * math.cos(angle) - z * math.sin(angle)) * scale
        nz = (x * math.sin(angle) + z * math.cos(angle)) * scale
        length = math.hypot(nx, nz)
        if length > 1.0:
            nx, nz = nx / length, nz / length
        return f"joystick {nx:.2f} {nz:.2f}"
    return re.sub(r"^joystick (-?\d+(?:\.\d+)?) (-?\d+(?:\.\d+)?)$", perturb, script, flags=re.MULTILINE)


def with_samples(script):
    """The script with a dump of the play state every SAMPLE frames of its waits."""
    out, count = [], 0
    for line in script.splitlines():
        match = re.fullmatch(r"wait (\d+)", line)
        if not match:
            out.append(line)
            continue
        left = int(match.group(1))
        while left > 0:
            step = min(left, SAMPLE)
            out.append(f"wait {step}")
            out.append(f"dump path{count:05d}.json")
            count += 1
            left -= step
    return "\n".join(out) + "\n"


def flatten(template_path, scale=(1.0, 1.0, 1.0), trail=()):
    """(object path, size) of every box of a template, sizes multiplied down the tree."""
    node = json.loads(Path(template_path).read_text())
    yield from _boxes(node, scale, trail)


def _boxes(node, scale, trail, overrides=None):
    if "template" in node:
        inner = json.loads((TEMPLATES.parent / (node["template"] + ".prefab.json")).read_text())
        inner = dict(inner, name=node.get("name", inner["name"]))
        yield from _boxes(inner, scale, trail, node.get("set", {}))
        return
    overrides = overrides or {}
    local = [1.0, 1.0, 1.0]
    has_box = False
    for component in node.get("components", []):
        if component["type"] == "Transform" and "localScale" in component:
            local = component["localScale"]
        has_box = has_box or (component["type"] == "BoxCollider" and not component.get("isTrigger"))
    for key, fields in overrides.items():
        if key in ("Transform", "Transform:Transform") and "localScale" in fields:
            local = fields["localScale"]
    size = tuple(s * l for s, l in zip(scale, local))
    path = trail + (node["name"],)
    if has_box:
        yield path, size
    for child in node.get("children", []):
        yield from _boxes(child, size, path)


def object_at(state, path):
    """The dumped object at `path` under the level's root (whose name may end in "(Clone)")."""
    for root in state["scene"]:
        stack = [root]
        while stack:
            node = stack.pop()
            if node["name"] in (path[0], path[0] + "(Clone)"):
                current = node
                for name in path[1:]:
                    current = next((c for c in current.get("children", []) if c["name"] == name), None)
                    if current is None:
                        break
                if current is not None:
                    return current
            stack.extend(node.get("children", []))
    return None


def narrowest_path(level, samples):
    """The narrowest ground the ball rolls over, in metres across its way: over the path's
    samples on ground, the widest box under the ball measured across its motion, least of all.
    Boxes are taken unturned, so a turned piece reads as its unturned footprint."""
    template = TEMPLATES / "Checkpoint" / f"Level{level:02d}.prefab.json"
    if not template.exists():
        template = TEMPLATES / "Checkpoint" / f"Level{level}.prefab.json"
    boxes = list(flatten(template))
    narrowest = None
    for before, now in zip(samples, samples[1:]):
        p, q = ball(before), ball(now)
        dx, dz = q[0] - p[0], q[2] - p[2]
        moved = math.hypot(dx, dz)
        if moved < 0.05:
            continue
        dx, dz = dx / moved, dz / moved
        widest = None
        for path, size in boxes:
            found = object_at(now, path)
            if not found or not found.get("active", True):
                continue
            centre = found["position"]
            top = centre[1] + size[1] / 2
            if abs(q[0] - centre[0]) <= size[0] / 2 and abs(q[2] - centre[2]) <= size[2] / 2 \
                    and 0.0 <= q[1] - top <= 1.0:
                across = abs(dz) * size[0] + abs(dx) * size[2]
                widest = across if widest is None else max(widest, across)
        if widest is not None:
            narrowest = widest if narrowest is None else min(narrowest, widest)
    return narrowest


def measure_level(args, level, cache):
    script = commands((SOLUTIONS / f"V{level}.script").read_text())
    base = unlocked_folder(args, level, cache)
    work = fresh_copy(base)
    result = run(args, work, with_samples(script) + "expect-page CompleteView\ndump end.json\n")
    end = load(work, "end.json")
    if result.returncode != 0 or not end:
        raise RuntimeError(f"the solution of level {level} does not win:\n{result.stderr}")
    samples = [load(work, p.name) for p in sorted(work.glob("path*.json"))]
    # Only the samples in play: the menus before have no ball.
    samples = [state for state in samples if has_ball(state)]
    narrowest = narrowest_path(level, samples)
    shutil.rmtree(work, ignore_errors=True)

    rng = random.Random(args.seed * 1000 + level)
    noisy = [with_noise(script, rng) for _ in range(args.runs)]

    def wins(text):
        attempt = fresh_copy(base)
        run(args, attempt, text + "wait 30\ndump end.json\napp quit\n")
        state = load(attempt, "end.json")
        shutil.rmtree(attempt, ignore_errors=True)
        return bool(state) and "CompleteView" in shown(state)

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        won = sum(pool.map(wins, noisy))
    return {"level": level, "time": end["timeSpend"], "wins": won, "runs": args.runs,
            "narrowest": narrowest}


def write_figures(figures):
    readme = SOLUTIONS / "README.md"
    text = readme.read_text()
    rows = {}
    if FIGURES_BEGIN in text:
        for line in text.split(FIGURES_BEGIN)[1].split(FIGURES_END)[0].splitlines():
            match = re.match(r"\| (\d+) \|", line)
            if match:
                rows[int(match.group(1))] = line
    for f in figures:
        width = "—" if f["narrowest"] is None else f"{f['narrowest']:.1f} m"
        rows[f["level"]] = f"| {f['level']} | {f['time']:.2f} s | {f['wins']} of {f['runs']} | {width} |"
    table = "\n".join(["| Level | Solution time | Noisy runs won | Narrowest path |",
                       "|---|---|---|---|"] + [rows[k] for k in sorted(rows)])
    block = f"{FIGURES_BEGIN}\n{table}\n{FIGURES_END}"
    if FIGURES_BEGIN in text:
        before, rest = text.split(FIGURES_BEGIN, 1)
        text = before + block + rest.split(FIGURES_END, 1)[1]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    readme.write_text(text)


def measure(args):
    cache = {}
    figures = []
    for level in sorted(args.levels):
        f = measure_level(args, level, cache)
        width = "-" if f["narrowest"] is None else f"{f['narrowest']:.1f} m"
        print(f"level {level}: {f['time']:.2f} s, {f['wins']}/{f['runs']} noisy runs won, "
              f"narrowest path {width}", flush=True)
        figures.append(f)
    for folder in cache.values():
        shutil.rmtree(folder, ignore_errors=True)
    write_figures(figures)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the rollaway binary")
    parser.add_argument("--content", required=True, help="the built content folder")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    commands_ = parser.add_subparsers(dest="command", required=True)
    rec = commands_.add_parser("record")
    rec.add_argument("level", type=int)
    rec.add_argument("waypoints")
    mea = commands_.add_parser("measure")
    mea.add_argument("levels", type=int, nargs="+")
    args = parser.parse_args()
    try:
        record(args) if args.command == "record" else measure(args)
    except (RuntimeError, AssertionError) as error:
        sys.exit(f"level_bot: {error}")


if __name__ == "__main__":
    main()
