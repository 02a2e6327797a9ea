"""The lucky draw end to end with the simulated adverts: a rewarded video spins the wheel, the
prize dialog offers the winning slot's coins, collecting them shows on the main menu at once and
the next run finds them stored. The draw follows the run's seed."""
import os
import re
import sys
import tempfile
from pathlib import Path

from rollaway_e2e import load, run_ok

binary, content = sys.argv[1:3]
# Chinese, so the prize line is checked in the words the game was written with.
os.environ["LC_ALL"] = "zh_CN.UTF-8"
# Long adverts: each ends only when the script says so.
os.environ["ROLLAWAY_ADS"] = "simulate,delay=0,length=60"


def objects(node):
    yield node
    for child in node["children"]:
        yield from objects(child)


def named(state, name):
    return [o for root in state["scene"] for o in objects(root) if o["name"] == name]


def page(state):
    [root] = named(state, "LuckDraw(Clone)")
    return root


def child(node, name):
    return next(c for c in node["children"] if c["name"] == name)


def find(node, path):
    for name in path.split("/"):
        node = child(node, name)
    return node


def money(state):
    return state["records"]["Goods"]["Money"]


# The adverts load and pay on the ad client's own thread: the sleeps give it the time it needs.
LUCK_DRAW = "press MainUIEntity.buttons[5]\nwait 5\nexpect-page LuckDrawView\n"
OPEN = "wait 2\nsleep 300\nwait 30\n" + LUCK_DRAW
# The longest spin: 79 fast steps of 2 frames, then up to 9 slow steps of 10 frames.
SPIN = "press LuckDrawEntity.button_Anjian[0]\nwait 5\nad finish\nsleep 200\nwait 60\n" \
       "dump spinning.json\nwait 240\ndump prize.json\n"

with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, OPEN + "dump before.json\n" + SPIN +
           "press LuckDrawEntity.button_Anjian[1]\nwait 2\ndump collected.json\napp quit\n")
    before = load(work, "before.json")
    wheel = find(page(before), "Panel/Wheel")
    amounts = [find(wheel, f"Slot{k}/Text")["text"] for k in range(10)]
    assert all(a.isdigit() for a in amounts), amounts
    assert not child(page(before), "JiangLi_Go")["active"], "no prize before a spin"

    spinning = load(work, "spinning.json")
    assert find(page(spinning), "Panel/Wheel/Spin")["interactable"] is False
    assert not child(page(spinning), "JiangLi_Go")["active"]

    prize_state = load(work, "prize.json")
    dialog = child(page(prize_state), "JiangLi_Go")
    assert dialog["active"], "the wheel has stopped and offers its prize"
    line = find(dialog, "Box/Text")["text"]
    match = re.fullmatch(r"获取钞票(\d+)", line)
    assert match and match.group(1) in amounts, (line, amounts)
    prize = int(match.group(1))
    assert find(page(prize_state), "Panel/Wheel/Spin")["interactable"] is True

    collected = load(work, "collected.json")
    assert not page(collected)["active"], "collecting closes the page"
    assert money(collected) == money(before) + prize, (money(before), prize, money(collected))
    [coins] = named(collected, "Money")
    assert coins["text"] == str(money(before) + prize), coins["text"]

    run_ok(binary, content, work, "wait 5\ndump restarted.json\n")
    assert money(load(work, "restarted.json")) == money(before) + prize

# Closing the page mid-spin pays nothing.
with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, OPEN + "dump before.json\npress LuckDrawEntity.button_Anjian[0]\n"
           "wait 5\nad finish\nsleep 200\nwait 40\npress LuckDrawEntity.button_Anjian[2]\n"
           "wait 300\ndump closed.json\napp quit\n")
    assert money(load(work, "closed.json")) == money(load(work, "before.json"))
    assert not named(load(work, "closed.json"), "LuckDraw(Clone)"), "gone 2.0 s after closing"


def draws(seed):
    """The lines in which a run with `seed` logged its lucky draw."""
    with tempfile.TemporaryDirectory() as work:
        run_ok(binary, content, work, "wait 5\n" + LUCK_DRAW + "app quit\n",
               extra=["--seed", str(seed)])
        log = (Path(work) / "user" / "rollaway.log").read_text()
        return re.findall(r"\d+ #### \d", log)


assert draws(7) == draws(7), "the same seed draws the same"
assert len({tuple(draws(seed)) for seed in range(1, 6)}) > 1, "the seed picks the draw"
print("lucky draw as expected")
