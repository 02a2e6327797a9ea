"""Esc as desktop players expect: on the main menu it does nothing, on another page it closes that
page back to the one below, in a level it pauses and on the pause page it resumes."""
import sys
import tempfile

from rollaway_e2e import load, run_ok

binary, content = sys.argv[1:3]
ESC = "key escape down\nkey escape up\nwait 2\n"


def shown(state):
    return [page["view"] for page in state["pages"] if page["active"]]


with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, "wait 5\n" + ESC + "dump menu.json\n"
           "press MainUIEntity.buttons[3]\nwait 5\n" + ESC + "dump settings.json\n"
           "press MainUIEntity.buttons[4]\nwait 5\npress ChooseLevelEntity.guangGao\nwait 2\n"
           + ESC + "dump unlock.json\n" + ESC + "dump levels.json\n"
           "wait 70\npress MainUIEntity.buttons[1]\nwait 5\n" + ESC + "dump shop.json\n")
    assert shown(load(work, "menu.json")) == ["MainUIView"], load(work, "menu.json")["pages"]
    assert shown(load(work, "settings.json")) == ["MainUIView"], "Esc closes the settings"
    unlock = load(work, "unlock.json")
    assert "ChooseLevelView" in shown(unlock), "Esc closes the unlock box first, not the page"
    assert shown(load(work, "levels.json")) == ["MainUIView"], "then the level select"
    assert shown(load(work, "shop.json")) == ["MainUIView"], load(work, "shop.json")["pages"]

with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, "wait 5\npress MainUIEntity.buttons[4]\nwait 30\n"
           "press ChooseLevelItemEntity[0].images[0]\nwait 60\n" + ESC + "dump before.json\n"
           "press kaiShiYouXiEntity.button\nwait 10\n" + ESC + "dump paused.json\n"
           + ESC + "dump resumed.json\n")
    before = load(work, "before.json")
    assert not before["kaiShiYouXi"] and "SuspendView" not in shown(before), \
        "before the start there is nothing to pause"
    paused = load(work, "paused.json")
    assert "SuspendView" in shown(paused) and not paused["kaiShiYouXi"], paused["pages"]
    resumed = load(work, "resumed.json")
    assert "SuspendView" not in shown(resumed) and resumed["kaiShiYouXi"], resumed["pages"]
print("Esc closes, pauses and resumes as expected")
