"""A windowed run of the main menu draws the display scene behind it: the turning ball, in its
beach-ball colours, sits on the right where the menu leaves it room. The run gets an X server of
its own (Xvfb) and a screenshot is read back here."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

binary, content = sys.argv[1:3]
WIDTH, HEIGHT = 1280, 720


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of (r, g, b) tuples."""
    data = Path(path).read_bytes()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), header
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return rows


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                               f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"], pass_fds=[write],
                              stderr=subprocess.DEVNULL)
    os.close(write)
    display = os.read(read, 64).decode().strip()
    os.close(read)
    return server, display


server, display = start_xvfb()
try:
    with tempfile.TemporaryDirectory() as work:
        script = Path(work) / "shot.script"
        script.write_text("wait 40\nexpect-page MainUIView\nscreenshot menu.png\n")
        env = dict(os.environ, DISPLAY=f":{display}", ROLLAWAY_NTP_HOST="127.0.0.1",
                   ROLLAWAY_NTP_PORT="9")
        result = subprocess.run([binary, "--content", content, "--user-data",
                                 str(Path(work) / "user"), "--screen", f"{WIDTH}x{HEIGHT}",
                                 "--lang", "en", "--script", str(script)],
                                cwd=work, env=env, capture_output=True, text=True, timeout=120)
        assert result.returncode == 0, result.stderr[-2000:]
        pixels = read_png(Path(work) / "menu.png")
finally:
    server.terminate()
    server.wait()

assert len(pixels) == HEIGHT and len(pixels[0]) == WIDTH
# The ball's centre lies 480 reference pixels right of the screen's centre and 60 up; the
# window shows the 1920 x 1080 reference at 2/3.
cx, cy, radius = WIDTH // 2 + 320, HEIGHT // 2 - 40, 70
ball = [pixels[cy + dy][cx + dx] for dy in range(-radius, radius + 1, 10)
        for dx in range(-radius, radius + 1, 10) if dx * dx + dy * dy <= radius * radius]
# The same band of the screen away from the ball, between the title and the ball: sky.
sky = pixels[cy - 150][cx - 260]


def distance(a, b):
    return sum(abs(p - q) for p, q in zip(a, b))


far = [p for p in ball if distance(p, sky) > 90]
assert len(far) > len(ball) * 0.6, (len(far), len(ball), sky)
# The beach ball's gores: at least three clearly different colours show.
kinds = []
for p in far:
    if all(distance(p, k) > 120 for k in kinds):
        kinds.append(p)
assert len(kinds) >= 3, kinds
print(f"display ball drawn: {len(far)} of {len(ball)} samples off the sky, {len(kinds)} colours")
