"""A fall into the death zone, a revive paid by a rewarded video, and play going on from an older
position on level 1."""
import os
import sys
import tempfile

from solutions_e2e import ball, load, run_ok, shown

binary, content = sys.argv[1:3]
# The simulated client has its rewarded video ready at once and grants it when it plays to its end.
os.environ["ROLLAWAY_ADS"] = "simulate,delay=0,length=1"

# Up the straight to the far rail, right along the last stretch, then off its open side; the
# state is dumped every 3 frames on the way, so the place the revive goes back to can be looked up.
STEER = [("0 1", 150), ("1 0", 60), ("0 -1", 120)]
way = []
for stick, frames in STEER:
    way.append(f"joystick {stick}")
    for _ in range(frames // 3):
        way += ["wait 3", f"dump way{len(way)}.json"]
script = "\n".join([
    "wait 5", "press MainUIEntity.buttons[4]", "wait 30",
    "press ChooseLevelItemEntity[0].images[0]", "wait 60",
    "press kaiShiYouXiEntity.button",
] + way + [
    "wait 60", "expect-page OverView", "dump fallen.json",
    "joystick release", "press OverEntity.buttons[2]", "wait 10", "ad finish", "wait 300",
    "expect-page kaiShiYouXiView", "dump revived.json",
    "press kaiShiYouXiEntity.button", "joystick 0 1", "wait 30", "dump after.json",
]) + "\n"
dumps = [line.split()[1] for line in way if line.startswith("dump")]

with tempfile.TemporaryDirectory() as work:
    run_ok(binary, content, work, script)
    way = [load(work, name) for name in dumps]
    fallen, revived, after = (load(work, n) for n in ("fallen.json", "revived.json", "after.json"))

    # On a desktop, without simulated adverts, the revive is granted at once and goes back to
    # the same place.
    os.environ.pop("ROLLAWAY_ADS")
    run_ok(binary, content, work, script.replace("ad finish\n", ""), user="desktop")
    os.environ["ROLLAWAY_ADS"] = "simulate,delay=0,length=1"
    at_once = load(work, "revived.json")
    assert "OverView" not in shown(at_once) and not at_once["kaiShiYouXi"], at_once["pages"]
    assert at_once["timeSpend"] == revived["timeSpend"], (at_once["timeSpend"],
                                                          revived["timeSpend"])

    assert ball(fallen)[1] < -5, "the ball fell off the road"
    assert "OverView" not in shown(revived), revived["pages"]
    assert not revived["kaiShiYouXi"], "the revived ball waits for the start button"
    # The clock goes back at least one history step (2 s) to where the ball was then.
    assert revived["timeSpend"] <= fallen["timeSpend"] - 2, (revived["timeSpend"],
                                                              fallen["timeSpend"])
    then = min(way, key=lambda s: abs(s["timeSpend"] - revived["timeSpend"]))
    assert abs(then["timeSpend"] - revived["timeSpend"]) < 0.03
    assert all(abs(a - b) < 0.5 for a, b in zip(ball(revived), ball(then))), (ball(revived),
                                                                               ball(then))
    assert abs(ball(revived)[1] - 0.5) < 0.05, "back on the road, not in the air"
    # Play goes on from there: the clock runs again and the ball rolls on from that position.
    assert after["kaiShiYouXi"] and after["timeSpend"] > revived["timeSpend"]
    assert ball(after)[2] > ball(revived)[2] + 0.2, (ball(revived), ball(after))
    assert abs(ball(after)[1] - 0.5) < 0.05
    print(f"fell at {fallen['timeSpend']:.2f} s, revived at {revived['timeSpend']:.2f} s")
