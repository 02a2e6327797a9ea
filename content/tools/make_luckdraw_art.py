#!/usr/bin/env python3
"""Draws the lucky-draw wheel as PNGs: the wheel face, the four slot tiles (normal and lit, each
plain and gold for the two special slots), the spin button and the prize dialog's burst.

Sizes are the reference-screen sizes the page draws them at (1920x1080), so nothing is scaled
on a 1080-pixel-high screen. Run from anywhere; writes content/resources/Texture/LuckDraw/.
"""
import math
from pathlib import Path

from make_menu_art import SHADE
from sdf_art import coverage, write_png

OUT = Path(__file__).resolve().parent.parent / "resources" / "Texture" / "LuckDraw"

SLOTS = 10
GOLD = (1.0, 0.8, 0.22, 1)
GOLD_DARK = (0.78, 0.5, 0.08, 1)
NAVY = (0.11, 0.2, 0.36, 1)
PURPLE = (0.36, 0.16, 0.5, 1)


def over(base, colour, k):
    """`colour` painted over `base` with coverage k; both (r, g, b, a)."""
    k *= colour[3]
    a = k + base[3] * (1 - k)
    if a <= 0.0:
        return 0.0, 0.0, 0.0, 0.0
    return tuple((colour[i] * k + base[i] * base[3] * (1 - k)) / a for i in range(3)) + (a,)


def ellipse(cx, cy, a, b):
    """An approximate signed distance to an ellipse with half axes a and b."""
    return lambda x, y: (math.hypot((x - cx) / a, (y - cy) / b) - 1) * min(a, b)


def wheel(size=840):
    """The wheel face: ten wedges in two shades behind the slots (the special slots 4 and 9,
    at the bottom and the top, on purple), a gold rim with lamps, and a gold ring round the hub.
    Slot k sits at 36 + 36k degrees clockwise from the top."""
    c = size / 2
    rim, hub = c - 26, 150

    def pixel(x, y):
        dx, dy = x - c, y - c
        r = math.hypot(dx, dy)
        # Clockwise from the top, in degrees.
        angle = math.degrees(math.atan2(dx, -dy)) % 360
        slot = int(((angle - 18) % 360) // 36)
        special = slot in (4, 9)
        shade = 0.86 if slot % 2 else 1.0
        wedge = PURPLE if special else tuple(v * shade for v in (0.15, 0.31, 0.45)) + (1,)
        # A thin light line between the wedges: its distance in pixels from the nearest one.
        edge = (18 - abs(((angle - 18) % 36) - 18)) * r * math.pi / 180
        colour = (0.0, 0.0, 0.0, 0.0)
        colour = over(colour, SHADE, coverage(r - c + 2))
        colour = over(colour, GOLD_DARK, coverage(r - c + 6))
        colour = over(colour, GOLD, coverage(abs(r - (rim + 10)) - 10))
        colour = over(colour, wedge, coverage(r - rim))
        colour = over(colour, (1, 1, 1, 0.25), coverage(edge - 1.5) * coverage(r - rim) *
                      coverage(hub - r))
        # Lamps on the rim: one at each slot and one between each two, lit in turn.
        step = 18
        nearest = round(angle / step) * step
        lamp_x = c + (rim + 10) * math.sin(math.radians(nearest))
        lamp_y = c - (rim + 10) * math.cos(math.radians(nearest))
        lit = (nearest // step) % 2 == 0
        colour = over(colour, (1, 1, 0.85, 1) if lit else (1, 0.55, 0.2, 1),
                      coverage(math.hypot(x - lamp_x, y - lamp_y) - 8))
        colour = over(colour, GOLD_DARK, coverage(abs(r - hub) - 9))
        colour = over(colour, GOLD, coverage(abs(r - hub) - 6))
        colour = over(colour, (0.08, 0.13, 0.24, 1), coverage(r - hub + 6))
        return colour
    return size, size, pixel


def tile(lit, special, size=220):
    """A round prize slot. Lit: a glowing gold ring round a warm face; normal: a dark face with a
    thin rim. Special slots have a purple face, gold-rimmed even when not lit."""
    c = size / 2
    face = {(False, False): NAVY, (False, True): PURPLE,
            (True, False): (0.91, 0.43, 0.18, 1), (True, True): (0.86, 0.2, 0.45, 1)}[lit, special]
    rim = GOLD if lit or special else (0.55, 0.72, 0.86, 1)
    width = 10 if lit else 5
    shine = ellipse(c, c - 44, 46, 20)

    def pixel(x, y):
        r = math.hypot(x - c, y - c)
        colour = (0.0, 0.0, 0.0, 0.0)
        if lit:
            # A soft glow fading out from the rim.
            glow = max(0.0, 1 - (r - 78) / 30) if r > 78 else 1.0
            colour = over(colour, (1, 0.92, 0.45, 0.95 * glow * glow), 1.0)
        colour = over(colour, SHADE, coverage(math.hypot(x - c, y - c - 4) - 80))
        colour = over(colour, rim, coverage(r - 80))
        colour = over(colour, face, coverage(r - 80 + width))
        colour = over(colour, (1, 1, 1, 0.16), coverage(shine(x, y)))
        return colour
    return size, size, pixel


def spin_button(size=260):
    """The hub's spin button: a glossy red-orange disc in a gold ring."""
    c = size / 2
    shine = ellipse(c, c - 62, 70, 30)

    def pixel(x, y):
        r = math.hypot(x - c, y - c)
        t = max(0.0, min(1.0, y / size))
        body = (0.96 - 0.1 * t, 0.45 - 0.2 * t, 0.25 - 0.1 * t, 1)
        colour = (0.0, 0.0, 0.0, 0.0)
        colour = over(colour, SHADE, coverage(math.hypot(x - c, y - c - 6) - 122))
        colour = over(colour, GOLD, coverage(r - 122))
        colour = over(colour, body, coverage(r - 110))
        colour = over(colour, (1, 1, 1, 0.22), coverage(shine(x, y)))
        return colour
    return size, size, pixel


def burst(size=420):
    """Gold rays behind the prize, fading out from the centre."""
    c = size / 2
    rays = 16

    def pixel(x, y):
        r = math.hypot(x - c, y - c)
        angle = math.atan2(y - c, x - c) % (2 * math.pi / rays)
        across = abs(angle - math.pi / rays) * r
        fade = max(0.0, 1 - r / c)
        colour = over((0.0, 0.0, 0.0, 0.0), (1, 0.85, 0.35, 0.8 * fade),
                      coverage(across - 0.07 * r))
        return over(colour, (1, 0.95, 0.7, 0.5 * fade * fade), coverage(r - c * 0.55))
    return size, size, pixel


ART = {
    "Wheel": wheel(),
    "Slot": tile(False, False),
    "SlotGold": tile(False, True),
    "SlotLit": tile(True, False),
    "SlotLitGold": tile(True, True),
    "SpinButton": spin_button(),
    "Burst": burst(),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (width, height, pixel) in ART.items():
        write_png(OUT / f"{name}.png", width, height, pixel)
    print(f"{len(ART)} pictures in {OUT}")


if __name__ == "__main__":
    main()
