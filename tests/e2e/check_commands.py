"""Driver commands that need what a headless run does not have fail with their reason."""
import sys
import tempfile

from rollaway_e2e import run

binary, content = sys.argv[1:3]
cases = [
    ("screenshot shot.png", "script:1: screenshot: headless runs draw nothing"),
    ("joystick 1 0", "script:1: joystick: there is no active on-screen joystick"),
    ("joystick release", "script:1: joystick: the knob is not held"),
    ("key left sideways", "script:1: usage: key NAME down|up"),
    ("accel 0 0", "script:1: usage: accel X Y Z"),
    # Hostile words end in the usage line too, not in an abort or a stack overflow.
    ("press X[99999999999].y", "script:1: usage: press Entity[k].field[i]"),
    ("press X[-1].y", "script:1: usage: press Entity[k].field[i]"),
    ("press " + "a" * 50000, "script:1: usage: press Entity[k].field[i]"),
    ("drag 0 0 1 1 1e30", "script:1: usage: drag X1 Y1 X2 Y2 FRAMES"),
    ("drag 0 0 1 1 0", "script:1: usage: drag X1 Y1 X2 Y2 FRAMES"),
]
for script, reason in cases:
    with tempfile.TemporaryDirectory() as work:
        result = run(binary, content, work, script + "\n")
        assert result.returncode == 1, (script, result.returncode, result.stderr)
        assert reason in result.stderr, (script, result.stderr)
with tempfile.TemporaryDirectory() as work:
    result = run(binary, content, work, "key left down\naccel 0 0 -1\nwait 1\nkey left up\n")
    assert result.returncode == 0, result.stderr
print("driver commands as expected")
