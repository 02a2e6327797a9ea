#!/usr/bin/env python3
"""Draws the menu art (buttons, level faces, star badges, icons) as PNGs.

Shapes are signed distance functions in pixels, so edges are anti-aliased without
supersampling. Icons are white on transparent: pages tint them with the image colour.
Run from anywhere; writes content/resources/Texture/Menu/.
"""
import math
from pathlib import Path

from sdf_art import box, circle, coverage, cut, polygon, segment, star, union, write_png

OUT = Path(__file__).resolve().parent.parent / "resources" / "Texture" / "Menu"


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def layers(*pairs):
    """Paints (shape, colour) pairs back to front; colours are (r, g, b, a)."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for shape, (cr, cg, cb, ca) in pairs:
            k = coverage(shape(x, y)) * ca
            if k <= 0.0:
                continue
            na = k + a * (1 - k)
            r = (cr * k + r * a * (1 - k)) / na
            g = (cg * k + g * a * (1 - k)) / na
            b = (cb * k + b * a * (1 - k)) / na
            a = na
        return r, g, b, a
    return pixel


WHITE = (1, 1, 1, 1)
SHADE = (0, 0, 0, 0.18)
GOLD = (1.0, 0.78, 0.18, 1)
GREY = (0.55, 0.58, 0.63, 1)


def icon(shape, size=128):
    return size, size, layers((shape, WHITE))


def gear(c, outer, inner, teeth):
    body = circle(c, c, inner)
    cogs = [box(c + (inner + 6) * math.cos(i * 2 * math.pi / teeth),
                c + (inner + 6) * math.sin(i * 2 * math.pi / teeth), 9, 9, 3)
            for i in range(teeth)]
    return cut(union(body, *cogs), circle(c, c, outer * 0.32))


def wheel(c, r):
    spokes = [segment(c, c, c + r * math.cos(i * math.pi / 4), c + r * math.sin(i * math.pi / 4), 6)
              for i in range(8)]
    return union(ring(c, c, r, 10), *spokes, circle(c, c, 12),
                 polygon([(c - 12, 8), (c + 12, 8), (c, 30)]))


def speaker(muted):
    body = union(box(34, 64, 14, 16, 3), polygon([(40, 50), (72, 24), (72, 104), (40, 78)]))
    if muted:
        return union(body, segment(84, 46, 112, 82, 9), segment(112, 46, 84, 82, 9))
    return union(body, cut(ring(72, 64, 26, 8), box(50, 64, 22, 60)),
                 cut(ring(72, 64, 44, 8), box(50, 64, 22, 60)))


def note(muted):
    shape = union(circle(42, 94, 16), circle(92, 82, 16), segment(56, 94, 56, 30, 8),
                  segment(106, 82, 106, 20, 8), segment(56, 32, 106, 20, 14))
    if muted:
        shape = union(cut(shape, segment(14, 14, 118, 118, 20)), segment(14, 14, 118, 118, 8))
    return shape


def badge(stars):
    pairs = []
    for i in range(3):
        cx, cy = 48 + i * 80, 52 if i == 1 else 60
        pairs.append((star(cx, cy + 3, 38, 16), SHADE))
        pairs.append((star(cx, cy, 36, 15), GOLD if i < stars else GREY))
    return 256, 112, layers(*pairs)


def ball():
    """A lit sphere: the light comes from the upper left."""
    shape = circle(64, 64, 58)

    def pixel(x, y):
        nx, ny = (x - 64) / 58, (y - 64) / 58
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        light = max(0.0, -0.5 * nx - 0.5 * ny + 0.7 * nz)
        shine = light ** 24
        colour = tuple(min(1.0, c * (0.25 + 0.75 * light) + shine) for c in (0.9, 0.22, 0.27))
        return layers((shape, colour + (1,)))(x, y)
    return pixel


def face(top, bottom):
    shape = box(96, 96, 88, 88, 28)

    def pixel(x, y):
        t = y / 192
        colour = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(3)) + (1,)
        return layers((box(96, 100, 88, 88, 28), SHADE), (shape, colour),
                      (box(96, 40, 70, 22, 16), (1, 1, 1, 0.16)))(x, y)
    return 192, 192, pixel


def day_card():
    """A sign-in day card, light grey to white so that the page's tint (gold or white) shows
    through; a faint band at the top holds the day's name."""
    card = box(128, 146, 120, 140, 30)

    def pixel(x, y):
        light = 1.0 - 0.14 * (y / 296)
        return layers((box(128, 152, 120, 140, 30), SHADE), (card, (light, light, light, 1)),
                      (cut(card, box(128, 200, 130, 132)), (0.1, 0.2, 0.35, 0.14)))(x, y)
    return 256, 296, pixel


def claimed():
    """The mark of a claimed day: a white tick on a green disc with a darker rim."""
    tick = union(segment(40, 68, 58, 88, 16), segment(58, 88, 92, 44, 16))
    return 128, 128, layers((circle(64, 67, 60), SHADE), (circle(64, 64, 60), (0.1, 0.5, 0.36, 1)),
                            (circle(64, 64, 53), (0.16, 0.66, 0.48, 1)), (tick, WHITE))


TEAL = (0.149, 0.275, 0.325, 1)


def tab(pointing_left):
    """The shop's side-panel tab: a dark teal tab, rounded on the right, with a white chevron."""
    shape = box(40, 88, 52, 84, 26)
    tip, back = (36, 60) if pointing_left else (60, 36)
    chevron = union(segment(back, 56, tip, 88, 12), segment(tip, 88, back, 120, 12))
    return 96, 176, layers((box(42, 91, 52, 84, 26), SHADE), (shape, TEAL), (chevron, WHITE))


def palette():
    blob = cut(circle(64, 64, 54), circle(86, 90, 16))
    holes = union(circle(42, 44, 9), circle(68, 32, 9), circle(90, 50, 9), circle(38, 74, 9))
    return cut(blob, holes)


def trash():
    lid = union(box(64, 30, 42, 6, 3), box(64, 20, 14, 6, 3))
    body = cut(polygon([(34, 42), (94, 42), (88, 112), (40, 112)]),
               union(box(52, 77, 3, 26), box(64, 77, 3, 26), box(76, 77, 3, 26)))
    return union(lid, body)


def no_pattern():
    """The texture choice that wears none: a plain swatch, crossed out in grey."""
    card = box(128, 64, 122, 58, 20)
    slash = segment(84, 100, 172, 28, 10)
    return 256, 128, layers((card, WHITE), (cut(slash, cut(box(128, 64, 200, 200), card)),
                                            (0.55, 0.58, 0.63, 1)))


ART = {
    # A white rounded panel, drawn sliced (border 40) and tinted by the page.
    "Panel": (128, 128, layers((box(64, 64, 62, 62, 36), WHITE))),
    "FacePlayable": face((1.0, 0.72, 0.25), (0.93, 0.42, 0.13)),
    "FaceNormal": face((0.33, 0.62, 0.93), (0.16, 0.36, 0.72)),
    "Stars0": badge(0),
    "Stars1": badge(1),
    "Stars2": badge(2),
    "Stars3": badge(3),
    "DayCard": day_card(),
    "IconClaimed": claimed(),
    "IconSignIn": icon(cut(union(box(64, 70, 46, 40, 8), segment(40, 18, 40, 38, 10),
                                 segment(88, 18, 88, 38, 10)),
                           union(box(64, 80, 36, 22, 3), box(64, 44, 50, 2)))),
    "IconShop": icon(union(cut(ring(64, 46, 22, 8), box(64, 70, 40, 24)),
                           polygon([(24, 46), (104, 46), (96, 114), (32, 114)]))),
    "IconSettings": icon(gear(64, 56, 40, 8)),
    "IconLuckDraw": icon(wheel(64, 50)),
    "IconLevels": icon(union(*[box(32 + 32 * (i % 3), 32 + 32 * (i // 3), 12, 12, 4)
                               for i in range(9)])),
    "IconCoin": (128, 128, layers((circle(64, 64, 58), (0.85, 0.55, 0.05, 1)),
                                  (circle(64, 64, 50), GOLD),
                                  (ring(64, 64, 36, 6), (1, 0.9, 0.5, 1)))),
    "IconMusicOn": icon(note(False)),
    "IconMusicOff": icon(note(True)),
    "IconSoundOn": icon(speaker(False)),
    "IconSoundOff": icon(speaker(True)),
    "IconClose": icon(union(segment(32, 32, 96, 96, 16), segment(96, 32, 32, 96, 16))),
    "IconZoomIn": icon(union(ring(54, 54, 34, 12), segment(80, 80, 112, 112, 18),
                             segment(38, 54, 70, 54, 10), segment(54, 38, 54, 70, 10))),
    "IconZoomOut": icon(union(ring(54, 54, 34, 12), segment(80, 80, 112, 112, 18),
                              segment(38, 54, 70, 54, 10))),
    "IconVideo": icon(cut(box(64, 64, 54, 40, 12), polygon([(50, 42), (50, 86), (88, 64)]))),
    "IconHelp": icon(union(cut(ring(64, 44, 24, 14), box(40, 60, 26, 16)),
                           segment(84, 54, 64, 72, 14), segment(64, 72, 64, 84, 14),
                           circle(64, 106, 9))),
    "IconStar": (128, 128, layers((star(64, 68, 60, 26), SHADE), (star(64, 64, 58, 25), GOLD))),
    "Ball": (128, 128, ball()),
    "Joystick": (192, 192, layers((circle(96, 96, 90), (1, 1, 1, 0.35)),
                                  (ring(96, 96, 86, 6), WHITE),
                                  (circle(126, 80, 34), (0.96, 0.64, 0.38, 1)))),
    "IconPrevious": icon(union(segment(80, 28, 44, 64, 16), segment(44, 64, 80, 100, 16))),
    "IconNext": icon(union(segment(48, 28, 84, 64, 16), segment(84, 64, 48, 100, 16))),
    "Arrow": icon(union(segment(16, 64, 92, 64, 16), polygon([(80, 30), (120, 64), (80, 98)]))),
    "TabHide": tab(True),
    "TabShow": tab(False),
    "IconPalette": icon(palette()),
    "IconDelete": icon(trash()),
    "IconDone": icon(union(segment(28, 68, 54, 94, 16), segment(54, 94, 102, 36, 16))),
    "PatternNone": no_pattern(),
    "Knob": (96, 96, layers((circle(48, 51, 40), SHADE), (circle(48, 48, 40), WHITE))),
    "Ring": (64, 64, layers((ring(32, 32, 24, 8), (0, 0, 0, 0.5)), (ring(32, 32, 24, 4), WHITE))),
    "IconLock": icon(union(cut(ring(64, 50, 24, 12), box(64, 78, 40, 20)),
                           cut(box(64, 84, 38, 30, 8), circle(64, 80, 8)))),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (width, height, pixel) in ART.items():
        write_png(OUT / f"{name}.png", width, height, pixel)
    print(f"{len(ART)} pictures in {OUT}")


if __name__ == "__main__":
    main()
