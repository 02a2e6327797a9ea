#!/usr/bin/env python3
"""Draws the art of the in-game pages (HUD, pause, completion, failure) as PNGs.

Every shape is a signed distance in pixels (negative inside), so edges are anti-aliased by
turning the distance into coverage. White pictures (buttons, panels, icons) are tinted by the
image colour on the pages; the coin, the bar fill and the stars carry their own colours.
Run from anywhere; writes content/resources/Texture/InGame/.
"""
import math
from pathlib import Path

from sdf_art import box, circle, coverage, cut, polygon, segment, star, union, write_png

OUT = Path(__file__).resolve().parent.parent / "resources" / "Texture" / "InGame"

WHITE = (1.0, 1.0, 1.0)
GOLD = (1.0, 0.76, 0.2)
GOLD_DARK = (0.85, 0.5, 0.08)
GOLD_LIGHT = (1.0, 0.9, 0.55)
GREY = (0.62, 0.66, 0.72)


def ring(shape, width):
    return lambda x, y: abs(shape(x, y)) - width / 2


def layers(*pairs):
    """Paints (shape, colour-or-function, alpha) pairs bottom to top."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for shape, colour, alpha in pairs:
            c = coverage(shape(x, y)) * alpha
            if c <= 0.0:
                continue
            rgb = colour(x, y) if callable(colour) else colour
            out = c + a * (1.0 - c)
            r, g, b = ((rgb[i] * c + ch * a * (1.0 - c)) / out for i, ch in enumerate((r, g, b)))
            a = out
        return r, g, b, a
    return pixel


def icon(name, shape, size=96):
    write_png(OUT / f"{name}.png", size, size, layers((shape, WHITE, 1.0)))


def vertical(top, bottom, y0, y1):
    def colour(_x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))
    return colour


def hud():
    s = 128
    write_png(OUT / "Coin.png", s, s, layers(
        (circle(64, 64, 58), GOLD_DARK, 1.0),
        (circle(64, 64, 50), vertical(GOLD_LIGHT, GOLD, 14, 114), 1.0),
        (ring(circle(64, 64, 36), 6), GOLD_DARK, 0.8),
        (star(64, 66, 24, 10), GOLD_DARK, 0.9)))
    write_png(OUT / "BarBack.png", 512, 48, layers(
        (box(256, 24, 254, 22, 22), (0.04, 0.1, 0.2), 0.7),
        (ring(box(256, 24, 252, 20, 20), 3), WHITE, 0.5)))
    write_png(OUT / "BarFill.png", 512, 48, layers(
        (box(256, 24, 252, 20, 20), vertical(GOLD_LIGHT, GOLD_DARK, 4, 44), 1.0)))
    write_png(OUT / "RoundButton.png", 160, 160, layers(
        (circle(80, 84, 74), (0.0, 0.0, 0.0), 0.25),
        (circle(80, 78, 72), WHITE, 1.0)))
    write_png(OUT / "JoystickBase.png", 256, 256, layers(
        (circle(128, 128, 124), WHITE, 0.18),
        (ring(circle(128, 128, 120), 6), WHITE, 0.6)))
    write_png(OUT / "JoystickKnob.png", 128, 128, layers(
        (circle(64, 68, 60), (0.0, 0.0, 0.0), 0.25),
        (circle(64, 62, 58), vertical(WHITE, (0.8, 0.86, 0.92), 4, 120), 0.95)))
    icon("Pause", union(box(34, 48, 9, 30, 5), box(62, 48, 9, 30, 5)))
    icon("ModeJoystick", union(ring(circle(48, 48, 38), 6), circle(48, 48, 16)))
    tilt = (math.cos(math.radians(20)), math.sin(math.radians(20)))

    def phone(x, y):
        dx, dy = x - 48, y - 50
        return box(0, 0, 17, 30, 6)(dx * tilt[0] - dy * tilt[1], dx * tilt[1] + dy * tilt[0])
    # The phone outline, with motion arcs either side of it.
    arcs = cut(ring(circle(48, 50, 44), 5), box(48, 50, 32, 60))
    icon("ModeTilt", union(ring(phone, 6), arcs))


def pages():
    write_png(OUT / "Panel.png", 500, 440, layers(
        (box(250, 226, 244, 210, 40), (0.0, 0.0, 0.0), 0.3),
        (box(250, 218, 244, 210, 40), WHITE, 1.0)))
    write_png(OUT / "Button.png", 240, 72, layers(
        (box(120, 39, 116, 31, 31), (0.0, 0.0, 0.0), 0.25),
        (box(120, 35, 116, 31, 31), WHITE, 1.0)))
    for earned in range(4):
        shapes = []
        for i, cx in enumerate((110, 300, 490)):
            cy = 110 if i == 1 else 122
            outer = 92 if i == 1 else 76
            if i < earned:
                shapes += [(star(cx, cy, outer, outer * 0.48), GOLD_DARK, 1.0),
                           (star(cx, cy + 2, outer - 12, outer * 0.48 - 7),
                            vertical(GOLD_LIGHT, GOLD, cy - outer, cy + outer), 1.0)]
            else:
                shapes.append((star(cx, cy, outer, outer * 0.48), GREY, 0.55))
        write_png(OUT / f"Stars{earned}.png", 600, 220, layers(*shapes))
    icon("Home", union(polygon([(48, 14), (86, 46), (10, 46)]), box(48, 62, 26, 20, 3)))
    icon("Replay", union(cut(ring(circle(48, 50, 28), 10), polygon([(48, 50), (96, 0), (96, 50)])),
                         polygon([(58, 6), (84, 22), (58, 38)])))
    icon("Next", union(polygon([(18, 16), (58, 48), (18, 80)]), box(72, 48, 7, 32, 3)))
    icon("Play", polygon([(28, 14), (80, 48), (28, 82)]))
    icon("Video", union(box(40, 48, 30, 24, 6), polygon([(72, 48), (92, 30), (92, 66)])))
    speaker = union(box(22, 48, 10, 14, 2), polygon([(22, 48), (50, 18), (50, 78)]))
    waves = union(ring(circle(50, 48, 18), 6), ring(circle(50, 48, 32), 6))
    icon("MusicOn", union(circle(32, 72, 12), circle(70, 64, 12), box(41, 40, 3, 32),
                          box(79, 32, 3, 32), polygon([(38, 8), (82, 0), (82, 14), (38, 22)])))
    icon("MusicOff", union(circle(32, 72, 12), circle(70, 64, 12), box(41, 40, 3, 32),
                           box(79, 32, 3, 32), polygon([(38, 8), (82, 0), (82, 14), (38, 22)]),
                           segment(12, 12, 88, 88, 8)))
    icon("SoundOn", union(speaker, cut(waves, lambda x, y: x - 56)))
    icon("SoundOff", union(speaker, segment(62, 34, 88, 62, 7), segment(88, 34, 62, 62, 7)))
    icon("Clock", union(ring(circle(48, 48, 36), 8), segment(48, 48, 48, 24, 7),
                        segment(48, 48, 66, 56, 7)))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    hud()
    pages()


if __name__ == "__main__":
    main()
