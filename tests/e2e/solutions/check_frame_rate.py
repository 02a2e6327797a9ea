"""Full forward push on level 1 carries the ball along the same path whatever the frame rate:
1.5 s of play at 30, 120 and 240 frames a second stays within 2 % of the path's length of the
path at 60 (headless runs with --frame-time)."""
import math
import sys
import tempfile

from solutions_e2e import ball, load, run_ok

binary, content = sys.argv[1:3]
SAMPLES = 15  # every 0.1 s of play


def path(fps):
    """The ball's start and its positions every 0.1 s of 1.5 s of full push, at `fps`."""
    tenth = fps // 10
    script = [
        # Pressing through the menus and loading the level go by frames, not by time.
        "wait 5", "press MainUIEntity.buttons[4]", "wait 30",
        "press ChooseLevelItemEntity[0].images[0]", "wait 60", "dump start.json",
        "joystick 0 1", "press kaiShiYouXiEntity.button",
    ]
    for sample in range(SAMPLES):
        script += [f"wait {tenth}", f"dump at{sample}.json"]
    with tempfile.TemporaryDirectory() as work:
        run_ok(binary, content, work, "\n".join(script) + "\n",
               extra=("--frame-time", repr(1.0 / fps)))
        start = ball(load(work, "start.json"))
        return start, [ball(load(work, f"at{sample}.json")) for sample in range(SAMPLES)]


start, reference = path(60)
length = math.dist(start, reference[-1])
assert length > 3, f"the ball hardly moved at 60 fps: {length:.2f} m"
print(f"60 fps: {length:.3f} m in 1.5 s")
for fps in (30, 120, 240):
    other_start, taken = path(fps)
    assert other_start == start, (fps, other_start, start)
    worst = max(math.dist(a, b) for a, b in zip(taken, reference))
    moved = math.dist(start, taken[-1])
    print(f"{fps} fps: {moved:.3f} m in 1.5 s; at most {worst:.3f} m "
          f"({100 * worst / length:.2f} % of the path) from the 60 fps path")
    assert worst < 0.02 * length, (fps, worst, length)
print("the push carries the ball the same way at every frame rate")
