"""Going to the background writes every live record, encrypted; the next run reads them back."""
import json
import sys
import tempfile
from pathlib import Path

from rollaway_e2e import load, run_ok

binary, content = sys.argv[1:3]
with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, "wait 2\napp pause\ndump first.json\n")
    first = load(work, "first.json")["records"]
    # The audio service reads the settings, the start-up initialises the goods record, the texts
    # read the language chosen in the game's options.
    assert list(first) == ["SetUp", "Goods", "Options"], first
    assert first["SetUp"] == {"YingYue": False, "YingXiao": False, "YaoGan": True}, first
    assert len(first["Goods"]["colorSettings"]) == 1, first

    prefs = json.loads((Path(work) / "user" / "prefs.json").read_text())
    stored = json.dumps(prefs)
    assert "SetUp" in prefs and "Goods" in prefs, prefs
    assert "YaoGan" not in stored and "colorSettings" not in stored, "records stored in the clear"

    run_ok(binary, content, work, "wait 2\ndump second.json\n")
    second = load(work, "second.json")["records"]
    assert second == first, (first, second)
print("records saved and read back")
