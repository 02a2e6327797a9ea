"""Runs the start-up script against the real binary and checks the dumped state."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

binary, content, script = sys.argv[1:4]
with tempfile.TemporaryDirectory() as work:
    result = subprocess.run([binary, "--headless", "--content", content, "--user-data",
                             str(Path(work) / "user"), "--script", script], cwd=work)
    assert result.returncode == 0, f"exit status {result.returncode}"
    state = json.loads((Path(work) / "startup.json").read_text())
    assert state["pages"] == [{"view": "MainUIView", "active": True, "layer": "BaseRoot"}], state["pages"]
    controller = next(o for o in state["scene"] if o["name"] == "GameController")
    holders = {child["name"]: child for child in controller["children"]}
    assert holders["Checkpoint(Clone)"]["active"] is False
    assert holders["UI(Clone)"]["active"] is True
    layers = [child["name"] for child in holders["UI(Clone)"]["children"]]
    assert layers == ["BaseRoot", "Normal", "Fixed", "PopUp"], layers
print("start-up state as expected")
