"""The daily bonus from the main menu on network time from a loopback server: claim on one day,
quit, start again just after midnight, claim the next day; the record and the coins are kept."""
import calendar
import json
import sys
import tempfile
from pathlib import Path

from rollaway_e2e import NtpResponder, load, run_ok

binary, content = sys.argv[1:3]
page = json.loads((Path(content) / "resources" / "Prefabs" / "UI" / "SignIn.prefab.json")
                  .read_text())
qians = next(c for c in page["components"] if c["type"] == "SignInEntity")["qians"]

# UTC+8, where the stamp equals the POSIX time; local days are known whatever the machine's zone.
ZONE = {"TZ": "CST-8"}


def local(y, m, d, h, minute):
    return calendar.timegm((y, m, d, h, minute, 0)) - 8 * 3600


# The first exchange goes out at start-up; the sleep lets its reply arrive before the press.
OPEN = ("wait 2\nsleep 300\nwait 2\npress MainUIEntity.buttons[0]\nwait 2\n"
        "expect-page SignInView\n")
CLAIM = OPEN + "press SignInEntity.buttons[1]\nwait 2\n"


def objects(node):
    yield node
    for child in node["children"]:
        yield from objects(child)


def claim_shown(state):
    """Whether the sign-in page offers its two buttons."""
    buttons = [o for root in state["scene"] for o in objects(root)
               if o["name"] in ("Claim", "ClaimDouble")]
    assert len(buttons) == 2, buttons
    assert buttons[0]["active"] == buttons[1]["active"], buttons
    return buttons[0]["active"]


with tempfile.TemporaryDirectory() as work:
    day_one = local(2024, 3, 4, 23, 59)
    with NtpResponder(day_one) as server:
        run_ok(binary, content, work, CLAIM + "dump first.json\napp quit\n",
               env_overrides={**server.env(), **ZONE})
        first = load(work, "first.json")
        assert first["records"]["SignIn"] == {"BonusDays": 1, "GameLoginTime": day_one}, first
        assert first["records"]["Goods"]["Money"] == qians[0], first["records"]["Goods"]
        assert not claim_shown(first), "claimed: the buttons are hidden"

        day_two = local(2024, 3, 5, 0, 1)
        server.unix_seconds = day_two
        run_ok(binary, content, work, OPEN + "dump offered.json\n"
               "press SignInEntity.buttons[1]\nwait 2\napp quit\n",
               env_overrides={**server.env(), **ZONE})
        offered = load(work, "offered.json")
        assert offered["records"]["SignIn"] == first["records"]["SignIn"], "read back"
        assert claim_shown(offered), "a new local day offers the next slot"

        # What the second run stored, read by a third on the same day.
        run_ok(binary, content, work, OPEN + "dump third.json\n",
               env_overrides={**server.env(), **ZONE})
        third = load(work, "third.json")
        assert third["records"]["SignIn"] == {"BonusDays": 2, "GameLoginTime": day_two}, third
        assert third["records"]["Goods"]["Money"] == qians[0] + qians[1], third["records"]
        assert not claim_shown(third), "the same day again: nothing to claim"
print("signed in on two days across restarts")
