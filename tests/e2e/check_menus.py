"""Menus from the main menu: the level list of a fresh profile, settings kept across runs, and
unlocking a level by a rewarded video, granted at once on a desktop and played out by the
simulated adverts."""
import os
import sys
import tempfile
from pathlib import Path

from rollaway_e2e import load, run_ok

binary, content = sys.argv[1:3]
# The number of levels is the number of level templates the game ships.
levels = len(list((Path(content) / "resources" / "Prefabs" / "Checkpoint").glob("*.prefab.json")))
assert levels >= 2, f"the unlock check needs a locked level; the content has {levels} level(s)"
os.environ["LC_ALL"] = "en_US.UTF-8"


def objects(node):
    yield node
    for child in node["children"]:
        yield from objects(child)


def scene_objects(state):
    for root in state["scene"]:
        yield from objects(root)


def named(state, name):
    return [o for o in scene_objects(state) if o["name"] == name]


def entries(state):
    """(number shown, face pressable) of each level entry, in list order."""
    shown = []
    for entry in named(state, "ChooseLevelItem(Clone)"):
        face = next(c for c in entry["children"] if c["name"] == "Face")
        number = next(c for c in face["children"] if c["name"] == "Number")
        shown.append((number["text"], face["interactable"]))
    return shown


OPEN_LEVELS = "wait 5\npress MainUIEntity.buttons[4]\nwait 5\nexpect-page ChooseLevelView\n"

# A fresh profile: level 1 open, every other level locked, no stars out of three per level.
with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, OPEN_LEVELS + "dump levels.json\n")
    state = load(work, "levels.json")
    expected = [(str(n), n == 1) for n in range(1, levels + 1)]
    assert entries(state) == expected, entries(state)
    [total] = named(state, "XinXin")
    assert total["text"] == f"0/<color=#919191>{levels * 3}</color>", total["text"]
    checkpoints = state["records"]["Checkpoint"]["checkpoints"]
    assert [(c["id"], c["Grade"], c["State"]) for c in checkpoints] == \
        [(i, 0, 1 if i == 0 else 0) for i in range(levels)], checkpoints

# Ten levels a page, one mark for each: the right arrow key turns to the next page.
with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, OPEN_LEVELS + "dump first.json\nkey right down\nwait 2\n"
           "key right up\nwait 30\ndump second.json\n")
    pages = (levels + 9) // 10
    for name, page in (("first.json", 0), ("second.json", min(1, pages - 1))):
        state = load(work, name)
        shown_entries = [e["active"] for e in named(state, "ChooseLevelItem(Clone)")]
        assert shown_entries == [n // 10 == page for n in range(levels)], (name, shown_entries)
        assert len(named(state, "ChooseLevelMark(Clone)")) == pages, name

# Muting the music is remembered by the next run.
with tempfile.TemporaryDirectory() as work:
    settings = "wait 5\npress MainUIEntity.buttons[3]\nwait 5\nexpect-page SettingsView\n"
    run_ok(binary, content, work, settings + "press SettingsEntity.buttons[0]\nwait 2\napp quit\n")
    run_ok(binary, content, work, settings + "dump settings.json\n")
    state = load(work, "settings.json")
    assert state["records"]["SetUp"]["YingYue"] is True, state["records"]
    assert state["records"]["SetUp"]["YingXiao"] is False, state["records"]
    [music] = named(state, "Music")
    marks = {c["name"]: c["active"] for c in music["children"]}
    assert marks == {"On": False, "Off": True}, marks

# A rewarded video opens level 2; the list shows it on the next opening. On a desktop the reward
# comes at once with a notice; the simulated advert must first play to its end.
UNLOCK = OPEN_LEVELS + "press ChooseLevelEntity.guangGao\nwait 2\npress ChooseLevelEntity.guangGao1\n"
REOPEN = ("press ChooseLevelEntity.guanBi1\npress ChooseLevelEntity.guanBi\nwait 5\n"
          "press MainUIEntity.buttons[4]\nwait 5\ndump unlocked.json\n")
for ads, watch in [(None, "wait 2\ndump granted.json\n"), ("simulate,delay=0,length=1",
                                                           "wait 5\nad finish\nwait 10\n")]:
    with tempfile.TemporaryDirectory() as work:
        os.environ.pop("ROLLAWAY_ADS", None)
        if ads:
            os.environ["ROLLAWAY_ADS"] = ads
        run_ok(binary, content, work, "wait 30\n" + UNLOCK + watch + REOPEN)
        if not ads:
            notices = [o["text"] for o in named(load(work, "granted.json"), "Text")
                       if o["text"] == "Reward received!"]
            assert notices, "no reward notice"
        state = load(work, "unlocked.json")
        states = [c["State"] for c in state["records"]["Checkpoint"]["checkpoints"]]
        assert states == [1, 1] + [0] * (levels - 2), (ads, states)
        assert [pressable for _, pressable in entries(state)] == \
            [True, True] + [False] * (levels - 2), ads

# Without a video the page says so and nothing is unlocked.
with tempfile.TemporaryDirectory() as work:
    os.environ["ROLLAWAY_ADS"] = "simulate,nofill"
    run_ok(binary, content, work, "wait 30\n" + UNLOCK + "wait 5\nexpect-page TipsView\n"
           "dump refused.json\n")
    state = load(work, "refused.json")
    [tip] = named(state, "T")
    assert tip["text"] == "No video available right now. Please try again later.", tip["text"]
    states = [c["State"] for c in state["records"]["Checkpoint"]["checkpoints"]]
    assert states == [1] + [0] * (levels - 1), states
print("menus as expected")
