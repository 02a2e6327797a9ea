"""The shop end to end: on a stored goods record with coins to spare, a player opens the shop
from the main menu, opens the colour box and buys the ball shown, then quits. The next run finds
the new style stored and selected, and the ball in level 1 wears it."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from rollaway_e2e import load, run_ok

binary, content, key = sys.argv[1:4]


def objects(node):
    yield node
    for child in node["children"]:
        yield from objects(child)


def named(state, name):
    return [o for root in state["scene"] for o in objects(root) if o["name"] == name]


def store_goods(work, record):
    """Writes the goods record to the preference store as the game stores it: the Base64 text
    of its JSON under AES-256-ECB with PKCS#7 padding and the build's data key."""
    cipher = subprocess.run(
        ["openssl", "enc", "-aes-256-ecb", "-K", key.encode().hex(), "-base64", "-A"],
        input=json.dumps(record, separators=(",", ":")).encode(), capture_output=True,
        check=True).stdout.decode().strip()
    user = Path(work) / "user"
    user.mkdir(exist_ok=True)
    (user / "prefs.json").write_text(json.dumps({"Goods": cipher}))


STYLE_0 = {"id": 0, "_Glossiness": 0.2, "_Metallic": 0.0,
           "color": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0}, "picture": 1}
BUY = """wait 30
press MainUIEntity.buttons[1]
wait 30
expect-page ShoppingView
press ShoppingEntity.buttons[1]
wait 40
press ShoppingEntity.buttons[6]
wait 5
press ShoppingEntity.buttons[5]
wait 40
dump bought.json
app pause
app quit
"""
LEVEL_1 = """wait 30
dump restart.json
press MainUIEntity.buttons[4]
wait 30
press ChooseLevelItemEntity[0].images[0]
wait 90
dump level.json
"""

with tempfile.TemporaryDirectory() as work:
    store_goods(work, {"Money": 120, "colorSettings": [STYLE_0], "colorSettingCount": 0,
                       "skinChanging": 0})
    run_ok(binary, content, work, BUY)
    bought = load(work, "bought.json")["records"]["Goods"]
    assert bought["Money"] == 70, bought
    assert [s["id"] for s in bought["colorSettings"]] == [0, 1], bought
    assert bought["skinChanging"] == 1 and bought["colorSettingCount"] == 1, bought
    new_style = bought["colorSettings"][1]
    # Opening the colour box centres the selected style's picture, which the purchase keeps.
    assert new_style["picture"] == 1, new_style

    run_ok(binary, content, work, LEVEL_1)
    stored = load(work, "restart.json")["records"]["Goods"]
    assert stored == bought, (stored, bought)
    level = load(work, "level.json")
    balls = [o for o in named(level, "Sphere") if "MeshRenderer" in o["components"]]
    assert len(balls) == 1, balls
    material = balls[0]["material"]
    colour = new_style["color"]
    assert material["name"] == "Materials/dfff", material
    assert material["color"] == [colour["r"], colour["g"], colour["b"], colour["a"]], material
    assert material["texture"] == "Texture/Ball1", material
    assert abs(material["_Glossiness"] - new_style["_Glossiness"]) < 1e-6, material
    assert abs(material["_Metallic"] - new_style["_Metallic"]) < 1e-6, material
print("bought, stored and worn in level 1")
