#!/usr/bin/env python3
"""Draws the ball style textures Texture/Ball1.. as PNGs.

The ball's sphere mesh wraps a texture once around (u is the longitude, v runs from pole to
pole), so every pattern is designed on the sphere itself: each pixel is turned into the point of
the sphere it lands on, and dots, stars and checks are measured there. That keeps dots round and
stars upright near the poles, where a flat pattern would be squeezed to slivers. The textures are
multiplied with the style's colour, so their grounds are white and their marks dark enough to read
on any colour at the level camera's distance. Run from anywhere; writes
content/resources/Texture/.
"""
import math
import random
from pathlib import Path

from sdf_art import coverage, star, write_png

OUT = Path(__file__).resolve().parent.parent / "resources" / "Texture"
WIDTH, HEIGHT = 512, 256
# One pixel's angle at the equator: distances on the sphere are turned into pixels with it.
PIXEL = math.pi / HEIGHT

WHITE = (1.0, 1.0, 1.0)
INK = (0.16, 0.20, 0.34)


def on_sphere(x, y):
    """The unit vector of texture point (x, y), as the sphere mesh maps it."""
    theta = x / WIDTH * 2 * math.pi
    phi = (1 - y / HEIGHT) * math.pi
    return (math.sin(phi) * math.cos(theta), -math.cos(phi), -math.sin(phi) * math.sin(theta))


def angle(a, b):
    dot = max(-1.0, min(1.0, sum(p * q for p, q in zip(a, b))))
    return math.acos(dot)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def opaque(colour):
    return colour + (1.0,)


def fibonacci_points(count):
    """`count` points spread evenly over the sphere."""
    golden = math.pi * (3 - math.sqrt(5))
    points = []
    for i in range(count):
        y = 1 - 2 * (i + 0.5) / count
        r = math.sqrt(1 - y * y)
        points.append((r * math.cos(golden * i), y, r * math.sin(golden * i)))
    return points


def classic(x, y):
    """A beach ball: six coloured gores between white polar caps, with thin seams."""
    p = on_sphere(x, y)
    gores = [(0.95, 0.30, 0.26), (1.0, 0.82, 0.25), (0.18, 0.62, 0.56), (0.30, 0.52, 0.90),
             (0.98, 0.60, 0.24), (0.62, 0.42, 0.82)]
    longitude = (math.atan2(-p[2], p[0]) / (2 * math.pi)) % 1.0
    gore = int(longitude * 6) % 6
    colour = gores[gore]
    # Distance in pixels to the nearest gore border, measured along the parallel.
    edge = abs((longitude * 6) % 1.0 - 0.5)
    seam = (0.5 - edge) / 6 * 2 * math.pi * math.sqrt(max(0.0, 1 - p[1] ** 2)) / PIXEL
    colour = mix(colour, (0.92, 0.92, 0.92), coverage(seam - 1.5))
    cap = (angle(p, (0, 1, 0)) if p[1] > 0 else angle(p, (0, -1, 0))) - 0.42
    colour = mix(colour, WHITE, coverage(cap / PIXEL))
    return opaque(colour)


def stripes(x, y):
    """Bands around the ball, like a billiard ball's stripe, repeated."""
    p = on_sphere(x, y)
    latitude = math.asin(max(-1.0, min(1.0, p[1])))
    band = math.pi / 7
    offset = abs((latitude / band) % 2.0 - 1.0) - 0.5  # < 0 on an inked band
    return opaque(mix(WHITE, INK, coverage(offset * band / PIXEL)))


DOTS = fibonacci_points(26)


def dots(x, y):
    p = on_sphere(x, y)
    nearest = min(angle(p, d) for d in DOTS)
    return opaque(mix(WHITE, INK, coverage((nearest - 0.24) / PIXEL)))


def checks(x, y):
    """Eight gores by six bands, alternating; the squares meet at the poles like a ball's."""
    p = on_sphere(x, y)
    longitude = (math.atan2(-p[2], p[0]) / (2 * math.pi)) % 1.0
    latitude = math.asin(max(-1.0, min(1.0, p[1]))) / math.pi + 0.5
    column, row = longitude * 8, latitude * 6
    inked = (int(column) + int(row)) % 2 == 1
    # Soften the square's edges by their distance in pixels to the nearer border line.
    circumference = math.sqrt(max(0.0, 1 - p[1] ** 2))
    dx = (0.5 - abs(column % 1.0 - 0.5)) / 8 * 2 * math.pi * circumference / PIXEL
    dy = (0.5 - abs(row % 1.0 - 0.5)) / 6 * math.pi / PIXEL
    inside = coverage(-min(dx, dy) + 0.5)
    k = inside if inked else 1 - inside
    return opaque(mix(WHITE, INK, k))


STARS = fibonacci_points(14)
STAR_SHAPE = star(0, 0, 1.0, 0.42)


def stars(x, y):
    """Five-pointed stars standing upright on the ball, drawn in each star's tangent plane."""
    p = on_sphere(x, y)
    best = 1e9
    for c in STARS:
        if angle(p, c) > 0.5:
            continue
        # Tangent frame at the star's centre: "up" towards the ball's north pole.
        north = (0.0, 1.0, 0.0)
        dot = sum(a * b for a, b in zip(north, c))
        up = tuple(n - dot * q for n, q in zip(north, c))
        length = math.sqrt(sum(u * u for u in up)) or 1.0
        up = tuple(u / length for u in up)
        right = (up[1] * c[2] - up[2] * c[1], up[2] * c[0] - up[0] * c[2],
                 up[0] * c[1] - up[1] * c[0])
        u = sum(a * b for a, b in zip(p, right))
        v = sum(a * b for a, b in zip(p, up))
        size = 0.3
        best = min(best, STAR_SHAPE(u / size, -v / size) * size)
    return opaque(mix(WHITE, (0.95, 0.66, 0.12), coverage(best / PIXEL)))


def value_noise(seed):
    rng = random.Random(seed)
    table = [rng.random() for _ in range(256)]
    perm = list(range(256))
    rng.shuffle(perm)

    def lattice(i, j, k):
        return table[perm[(perm[(perm[i & 255] + j) & 255] + k) & 255]]

    def smooth(t):
        return t * t * (3 - 2 * t)

    def noise(x, y, z):
        i, j, k = math.floor(x), math.floor(y), math.floor(z)
        fx, fy, fz = smooth(x - i), smooth(y - j), smooth(z - k)
        total = 0.0
        for di in (0, 1):
            for dj in (0, 1):
                for dk in (0, 1):
                    w = ((fx if di else 1 - fx) * (fy if dj else 1 - fy) * (fz if dk else 1 - fz))
                    total += w * lattice(i + di, j + dj, k + dk)
        return total
    return noise


NOISE = value_noise(7)


def marble(x, y):
    """Soft grey veins through white stone; the noise is read on the sphere, so it has no seam."""
    p = on_sphere(x, y)
    turbulence = sum(NOISE(p[0] * 2 * 2 ** o + 11, p[1] * 2 * 2 ** o, p[2] * 2 * 2 ** o) / 2 ** o
                     for o in range(3))
    vein = abs(math.sin((p[0] * 1.2 + p[1] * 0.8 + turbulence * 1.4) * math.pi))
    dark = (1 - vein) ** 4 * 0.85
    return opaque(mix((0.97, 0.96, 0.94), (0.30, 0.32, 0.38), dark))


ART = {
    "Ball1": classic,
    "Ball2": stripes,
    "Ball3": dots,
    "Ball4": checks,
    "Ball5": stars,
    "Ball6": marble,
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, pixel in ART.items():
        write_png(OUT / f"{name}.png", WIDTH, HEIGHT, pixel)
    print(f"{len(ART)} ball textures in {OUT}")


if __name__ == "__main__":
    main()
