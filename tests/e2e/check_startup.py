"""Start-up: the main menu on BaseRoot, the level holder built and inactive."""
import sys
import tempfile

from rollaway_e2e import load, run_ok

binary, content = sys.argv[1:3]
with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, "wait 2\nexpect-page MainUIView\ndump startup.json\n")
    state = load(work, "startup.json")
    assert state["pages"] == [{"view": "MainUIView", "active": True, "layer": "BaseRoot"}], state["pages"]
    assert state["timeSpend"] == 0 and state["kaiShiYouXi"] is False, state
    controller = next(o for o in state["scene"] if o["name"] == "GameController")
    holders = {child["name"]: child for child in controller["children"]}
    assert holders["Checkpoint(Clone)"]["active"] is False
    assert "CheckpointEntity" in holders["Checkpoint(Clone)"]["components"]
    assert holders["UI(Clone)"]["active"] is True
    # The menu's display scene, then the four layer containers the page manager made.
    children = [child["name"] for child in holders["UI(Clone)"]["children"]]
    assert children == ["UIChangJng", "BaseRoot", "Normal", "Fixed", "PopUp"], children
print("start-up state as expected")
