"""Runs the real binary headless against the built content, offline."""
import json
import os
import subprocess
from pathlib import Path


def run(binary, content, work, script, user="user"):
    """Plays `script` (the text of an automation script) in `work`; the completed process."""
    work = Path(work)
    script_file = work / "run.script"
    script_file.write_text(script)
    env = dict(os.environ)
    # Network time asks a closed loopback port: no run ever leaves the machine.
    env.update(ROLLAWAY_NTP_HOST="127.0.0.1", ROLLAWAY_NTP_PORT="9")
    return subprocess.run([binary, "--headless", "--content", content, "--user-data",
                           str(work / user), "--script", str(script_file)],
                          cwd=work, env=env, capture_output=True, text=True, timeout=60)


def run_ok(binary, content, work, script, user="user"):
    """As run, failing unless the game exits with status 0."""
    result = run(binary, content, work, script, user)
    assert result.returncode == 0, f"exit status {result.returncode}\n{result.stderr}"
    return result


def load(work, name):
    return json.loads((Path(work) / name).read_text())
