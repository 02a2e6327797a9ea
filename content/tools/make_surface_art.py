#!/usr/bin/env python3
"""Draws the textures of the level pieces as PNGs.

Roads, blocks and rails repeat every two metres along their faces (the renderer maps box faces in
metres and turns the picture so that its v runs along the longer side), so each picture tiles
seamlessly and its lines run along the way: paving joints and plank seams pass under the ball as
it rolls, which shows speed and direction. The pads and the death zone carry shapes as well as
colours (chevrons, rings, a spiral, hazard stripes), so they stay apart for colour-blind players.
The ball's default style gets a faint seam pattern, enough to see it roll.
Run from anywhere; writes content/resources/Texture/Surface/.
"""
import math
from pathlib import Path

from sdf_art import coverage, star, write_png

OUT = Path(__file__).resolve().parent.parent / "resources" / "Texture" / "Surface"
SIZE = 128


def noise(ix, iy, seed):
    """A repeatable value in 0..1 for the integer cell (ix, iy)."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def smooth_noise(x, y, cell, seed):
    """Value noise that tiles over the picture (cell divides SIZE)."""
    n = SIZE // cell
    gx, gy = x / cell, y / cell
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return noise(i % n, j % n, seed)
    top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx
    bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx
    return top + (bottom - top) * fy


def grain(x, y, seed):
    return 0.6 * smooth_noise(x, y, 16, seed) + 0.4 * smooth_noise(x, y, 4, seed + 1)


def joint(distance, width):
    """1 on a joint line `width` pixels wide, 0 away from it, anti-aliased."""
    return coverage(abs(distance) - width / 2)


def shade(rgb, f):
    return tuple(max(0.0, min(1.0, c * f)) for c in rgb)


def road(u, v):
    # Paving slabs in running bond, long along v: four columns of two per picture, every other
    # column shifted by half.
    x, y = v, u
    row = int(y // 32)
    shift = 32 if row % 2 else 0
    col = int(((x + shift) % SIZE) // 64)
    slab = 0.92 + 0.08 * noise(col, row, 7)
    across = joint(y - round(y / 32) * 32, 2.5)
    along = joint((x + shift) - round((x + shift) / 64) * 64, 2.5)
    f = slab * (0.9 + 0.1 * grain(x, y, 3)) * (1 - 0.45 * max(across, along))
    return shade((1.0, 1.0, 1.0), f) + (1.0,)


def block(x, y):
    # Four planks along v, each with its own tone, a grain that runs along it and a butt joint.
    plank = int(x // 32)
    tone = 0.86 + 0.14 * noise(plank, 0, 11)
    lines = 0.5 + 0.5 * math.sin((x + 7 * smooth_noise(x, y, 32, plank)) * 1.3)
    seam = joint(x - round(x / 32) * 32, 2.0)
    butt_at = (plank * 45) % SIZE
    butt = joint(y - butt_at, 2.0) if abs(y - butt_at) < 4 else 0.0
    f = tone * (0.9 + 0.1 * lines) * (1 - 0.5 * max(seam, butt))
    return shade((1.0, 1.0, 1.0), f) + (1.0,)


def rail(x, y):
    # A kerb: bands across the way, light and dark in turn, with a bevel line along each edge.
    band = int(y // 32) % 2
    base = (0.95, 0.95, 0.97) if band else (0.85, 0.22, 0.2)
    edge = max(joint(x - 3, 3.0), joint(x - (SIZE - 3), 3.0))
    f = (0.93 + 0.07 * grain(x, y, 5)) * (1 - 0.3 * edge)
    return shade(base, f) + (1.0,)


def chevrons(x, y):
    # Speed pad: two white chevrons pointing along the push (the pad's -z) on blue; the game
    # slides them that way.
    blue, white = (0.12, 0.55, 0.95), (0.95, 0.98, 1.0)
    m = (y + abs(x - 64) * 0.8) % 64
    c = coverage(abs(m - 32) - 11)
    c *= coverage(abs(x - 64) - 52)
    rgb = tuple(b + (w - b) * c for b, w in zip(blue, white))
    return shade(rgb, 0.92 + 0.08 * grain(x, y, 9)) + (1.0,)


def rings(x, y):
    # Jump pad: a green pad with bright rings round a bright middle, like a target.
    green, light = (0.22, 0.7, 0.25), (0.85, 1.0, 0.75)
    r = math.hypot(x - 64, y - 64)
    c = max(coverage(abs(r - 52) - 5), coverage(abs(r - 34) - 4), coverage(r - 14))
    rgb = tuple(g + (l - g) * c for g, l in zip(green, light))
    return rgb + (1.0,)


def spiral(x, y):
    # Teleporter: a violet disc with a white spiral of two arms.
    violet, white = (0.45, 0.2, 0.85), (0.95, 0.85, 1.0)
    dx, dy = x - 64, y - 64
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    arm = (r / 10.0 - a / math.pi) % 2.0
    c = coverage((abs(arm - 1.0) - 0.35) * 10.0) * coverage(r - 60)
    c = max(c, coverage(r - 8))
    rgb = tuple(v + (w - v) * c for v, w in zip(violet, white))
    return rgb + (1.0,)


def hazard(x, y):
    # Death zone: diagonal stripes, dark red and black.
    red, dark = (0.75, 0.1, 0.08), (0.12, 0.03, 0.03)
    m = (x + y) % 64
    c = coverage(abs(m - 32) - 14)
    rgb = tuple(d + (r - d) * c for d, r in zip(dark, red))
    return shade(rgb, 0.9 + 0.1 * grain(x, y, 13)) + (1.0,)


def ball(x, y):
    # The default ball: white with two faint seams round it and a soft band, so the roll shows.
    v = y / SIZE
    u = x / SIZE
    seam = max(joint((u * SIZE) % 64 - 32, 5.0), joint(v * SIZE - 64, 5.0))
    f = 1.0 - 0.4 * seam
    return shade((1.0, 1.0, 1.0), f) + (1.0,)


def coin(x, y):
    # The coin's faces: a bright raised rim, a dark groove inside it, a bright star in the middle
    # and a polished sheen across.
    r = math.hypot(x - 64, y - 64)
    rim = coverage(abs(r - 57) - 5)
    groove = coverage(abs(r - 48) - 2.5)
    s = coverage(star(64, 66, 32, 14)(x, y))
    sheen = 0.5 + 0.5 * math.cos((x - y) / 30.0)
    f = 0.7 + 0.2 * sheen
    f = f + (1.0 - f) * rim
    f = f * (1 - 0.5 * groove)
    f = f + (1.0 - f) * s
    return shade((1.0, 1.0, 1.0), f) + (1.0,)


def switch(x, y):
    # A switch's button: a white power sign (a ring open at the top and a bar through the gap)
    # on the button's colour, with a darker border, so it reads as a button and not a coin.
    r = math.hypot(x - 64, y - 66)
    ring = coverage(abs(r - 30) - 6) * (0.0 if (y < 56 and abs(x - 64) < 16) else 1.0)
    bar = coverage(max(abs(x - 64) - 6, abs(y - 44) - 20))
    border = 1.0 - coverage(max(abs(x - 64), abs(y - 64)) - 54)
    f = max(ring, bar)
    base = 0.78 - 0.3 * border
    return shade((1.0, 1.0, 1.0), base + (1.0 - base) * f) + (1.0,)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, pixel in [("Road", road), ("Block", block), ("Rail", rail), ("SpeedPad", chevrons),
                        ("JumpPad", rings), ("Teleporter", spiral), ("DeathZone", hazard),
                        ("Ball", ball), ("Coin", coin), ("Switch", switch)]:
        write_png(OUT / f"{name}.png", SIZE, SIZE, pixel)


if __name__ == "__main__":
    main()
