#!/usr/bin/env python3
"""Draws the program's pictures and synthesises its sound file.

Everything the program shows or plays that is not text comes from here, so the
repository holds the recipe rather than opaque files. Standard library only.

  make_artwork.py --runtime DIR --embedded DIR [--icons DIR]

writes football.wav, logo.bmp and default.bmp into the runtime folder (they sit
beside the program) and into the embedded folder (they are compiled in):
tallyfold.png (the icon), football.png (the small football of the dialogs),
field.png and field-indoor.png (the scoring form's 100-yard and 50-yard
fields), digit0.png .. digit9.png (the scoreboard's digits), possession.png
(the football beside the side with the ball) and ball.png (the small ball at
the end of the last play). --icons writes the icon in the sizes of the
desktop's icon theme, for the installed program.
"""

import argparse
import math
import os
import random
import struct
import zlib

# ---------------------------------------------------------------- pictures


class Canvas:
    """An RGB picture drawn with 4x4 supersampling for smooth edges."""

    def __init__(self, width, height, background=None):
        """Without a background the canvas starts clear (for pictures with transparency)."""
        self.w, self.h = width, height
        fill = list(background) if background else [0, 0, 0]
        self.px = [[list(fill) for _ in range(width)] for _ in range(height)]
        self.alpha = [[1.0 if background else 0.0] * width for _ in range(height)]

    def blend(self, x, y, colour, alpha):
        if 0 <= x < self.w and 0 <= y < self.h and alpha > 0:
            p, under = self.px[y][x], self.alpha[y][x]
            total = alpha + under * (1 - alpha)
            for i in range(3):
                p[i] = round((p[i] * under * (1 - alpha) + colour[i] * alpha) / total)
            self.alpha[y][x] = total

    def fill(self, inside, colour, box=None):
        """Fills every point for which inside(x, y) holds, in pixel units."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4)
                           for i in range(4) for j in range(4))
                self.blend(x, y, colour, hits / 16)

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour, (x0, y0, x1, y1))

    def ellipse(self, cx, cy, rx, ry, colour, angle=0.0):
        c, s = math.cos(angle), math.sin(angle)

        def inside(x, y):
            u, v = (x - cx) * c + (y - cy) * s, -(x - cx) * s + (y - cy) * c
            return (u / rx) ** 2 + (v / ry) ** 2 <= 1

        r = max(rx, ry)
        self.fill(inside, colour, (cx - r, cy - r, cx + r + 1, cy + r + 1))

    def line(self, xa, ya, xb, yb, width, colour):
        dx, dy = xb - xa, yb - ya
        length2 = dx * dx + dy * dy or 1

        def inside(x, y):
            t = max(0, min(1, ((x - xa) * dx + (y - ya) * dy) / length2))
            px, py = xa + t * dx - x, ya + t * dy - y
            return px * px + py * py <= (width / 2) ** 2

        self.fill(inside, colour, (min(xa, xb) - width, min(ya, yb) - width,
                                   max(xa, xb) + width + 1, max(ya, yb) + width + 1))

    def football(self, cx, cy, length, angle=-0.45):
        """A brown ball with white stripes and laces, its long axis at `angle`."""
        rx, ry = length / 2, length * 0.3
        c, s = math.cos(angle), math.sin(angle)
        self.ellipse(cx + 1.5, cy + 2, rx, ry, (30, 40, 30), angle)  # shadow
        self.ellipse(cx, cy, rx, ry, (122, 63, 28), angle)
        self.ellipse(cx - ry * 0.25 * s, cy - ry * 0.25 * c, rx * 0.8, ry * 0.55, (150, 82, 40), angle)

        def along(u, v):
            return cx + u * c - v * s, cy + u * s + v * c

        for u in (-0.62, 0.62):  # the stripes near the points
            xa, ya = along(u * rx, -ry * 0.72)
            xb, yb = along(u * rx, ry * 0.72)
            self.line(xa, ya, xb, yb, max(1.0, length * 0.04), (245, 245, 240))
        xa, ya = along(-rx * 0.32, 0)
        xb, yb = along(rx * 0.32, 0)
        self.line(xa, ya, xb, yb, max(1.0, length * 0.035), (250, 250, 250))
        for k in range(-3, 4):  # the laces
            u = k * rx * 0.09
            xa, ya = along(u, -ry * 0.18)
            xb, yb = along(u, ry * 0.18)
            self.line(xa, ya, xb, yb, max(0.8, length * 0.025), (250, 250, 250))

    def rows(self):
        return self.px


def write_bmp(path, canvas):
    """An uncompressed 24-bit bottom-up device-independent bitmap."""
    stride = (canvas.w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(canvas.rows()):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def write_bmp8(path, canvas):
    """An uncompressed 8-bit bitmap with a colour table: the 256 commonest colours,
    every other pixel mapped to its nearest. Team logos are expected to have one."""
    counts = {}
    for row in canvas.rows():
        for p in row:
            counts[tuple(p)] = counts.get(tuple(p), 0) + 1
    palette = sorted(counts, key=lambda c: -counts[c])[:256]
    index = {c: i for i, c in enumerate(palette)}

    def nearest(c):
        if c not in index:
            index[c] = min(range(len(palette)),
                           key=lambda i: sum((a - b) ** 2 for a, b in zip(c, palette[i])))
        return index[c]

    stride = (canvas.w + 3) & ~3
    data = bytearray()
    for row in reversed(canvas.rows()):
        line = bytearray(nearest(tuple(p)) for p in row)
        data += line + b"\0" * (stride - len(line))
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    table += b"\0" * (4 * 256 - len(table))
    offset = 54 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + table + data)


def write_png(path, canvas):
    """An RGBA PNG, keeping the canvas's transparency."""
    raw = bytearray()
    for row, alphas in zip(canvas.rows(), canvas.alpha):
        raw.append(0)
        for p, a in zip(row, alphas):
            raw += bytes((p[0], p[1], p[2], round(a * 255)))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def wallpaper():
    """A field seen from above: stripes of turf, yard lines, two end zones, a ball."""
    w, h = 480, 300
    c = Canvas(w, h, (46, 120, 52))
    zone = 40
    for i in range(10):  # alternating mown stripes between the goal lines
        x0 = zone + i * (w - 2 * zone) / 10
        if i % 2:
            c.rect(x0, 0, x0 + (w - 2 * zone) / 10, h, (54, 134, 60))
    c.rect(0, 0, zone, h, (120, 28, 36))
    c.rect(w - zone, 0, w, h, (24, 48, 120))
    for i in range(11):
        x = zone + i * (w - 2 * zone) / 10
        c.rect(x - 1, 12, x + 1, h - 12, (236, 240, 236))
    for i in range(50):  # hash marks
        x = zone + i * (w - 2 * zone) / 50
        for y in (h * 0.36, h * 0.64):
            c.rect(x - 0.5, y - 4, x + 0.5, y + 4, (236, 240, 236))
    c.rect(0, 10, w, 12, (236, 240, 236))
    c.rect(0, h - 12, w, h - 10, (236, 240, 236))
    c.football(w / 2, h / 2, 120)
    return c


def team_logo():
    """The logo of a team that has none of its own: a shield with a ball."""
    s = 96
    c = Canvas(s, s, (255, 255, 255))

    def shield(x, y, inset):
        top, bottom = 8 + inset, s - 6 - inset
        left, right = 10 + inset, s - 10 - inset
        if y < top or y > bottom or x < left or x > right:
            return False
        if y < s * 0.55:
            return True
        t = (y - s * 0.55) / (bottom - s * 0.55)
        half = (right - left) / 2 * math.sqrt(max(0.0, 1 - t * t))
        return abs(x - s / 2) <= half

    c.fill(lambda x, y: shield(x, y, 0), (20, 40, 96))
    c.fill(lambda x, y: shield(x, y, 4), (232, 236, 244))
    c.fill(lambda x, y: shield(x, y, 7), (44, 88, 160))
    c.football(s / 2, s * 0.47, 52)
    return c


def icon(size=64):
    """The program's icon, drawn at `size` pixels square (64 in the program)."""
    k = size / 64
    c = Canvas(size, size)
    c.ellipse(32 * k, 32 * k, 30 * k, 30 * k, (46, 120, 52))
    c.football(32 * k, 31 * k, 50 * k)
    return c


# The sizes of the icon in the desktop's icon theme.
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def small_football():
    c = Canvas(40, 26)
    c.football(19, 12, 34, angle=-0.3)
    return c


# The chart drawn over the fields puts the home goal line at x 32 (28 indoors),
# three pixels a yard, and its rows between y 4 and 107; keep these in step.
FIELDS = {"field.png": (363, 32, 50), "field-indoor.png": (203, 28, 25)}
FIELD_HEIGHT = 169
WHITE = (240, 244, 240)


def field(width, goal_x, half_length):
    """A field seen from above: mown stripes, end zones, a line every five yards."""
    h = FIELD_HEIGHT
    c = Canvas(width, h, (52, 128, 58))
    far_goal = goal_x + 6 * half_length
    for i in range(0, 2 * half_length, 10):  # a lighter stripe every other ten yards
        if (i // 10) % 2:
            c.rect(goal_x + 3 * i, 0, goal_x + 3 * (i + 10), h, (60, 140, 66))
    c.rect(0, 0, goal_x, h, (128, 160, 214))      # the home end zone, blue
    c.rect(far_goal, 0, width, h, (214, 138, 138))  # the visitor's, red
    for yard in range(0, 2 * half_length + 1, 5):
        x = goal_x + 3 * yard
        thick = 1.0 if yard in (0, 2 * half_length) else 0.5
        c.rect(x - thick, 0, x + thick, h, WHITE)
    for yard in range(1, 2 * half_length):  # hash marks below the chart's rows
        x = goal_x + 3 * yard
        for y in (118, 150):
            c.rect(x - 0.4, y - 3, x + 0.4, y + 3, WHITE)
    c.rect(0, 0, width, 1, WHITE)
    c.rect(0, h - 1, width, h, WHITE)
    mid = goal_x + 3 * half_length
    c.ellipse(mid, 134, 5, 5, WHITE)
    c.ellipse(mid, 134, 3.5, 3.5, (52, 128, 58))
    return c


# Seven segments: top, upper left, upper right, middle, lower left, lower right, bottom.
SEGMENTS = {
    0: "abcefg", 1: "cf", 2: "acdeg", 3: "acdfg", 4: "bcdf",
    5: "abdfg", 6: "abdefg", 7: "acf", 8: "abcdefg", 9: "abcdfg",
}


def digit(n):
    """A scoreboard digit of 24 x 30: lit amber segments on a dark panel."""
    w, h = 24, 30
    c = Canvas(w, h, (16, 16, 20))
    lit, unlit = (255, 176, 32), (48, 40, 30)
    t, x0, x1, y0, ym, y1 = 3.0, 5, w - 5, 3, h / 2, h - 3
    bars = {
        "a": (x0 + 1, y0, x1 - 1, y0 + t), "d": (x0 + 1, ym - t / 2, x1 - 1, ym + t / 2),
        "g": (x0 + 1, y1 - t, x1 - 1, y1), "b": (x0, y0 + 1, x0 + t, ym - 1),
        "c": (x1 - t, y0 + 1, x1, ym - 1), "e": (x0, ym + 1, x0 + t, y1 - 1),
        "f": (x1 - t, ym + 1, x1, y1 - 1),
    }
    for name, (a, b, cc, d) in bars.items():
        c.rect(a, b, cc, d, lit if name in SEGMENTS[n] else unlit)
    return c


def possession_football():
    c = Canvas(30, 19)
    c.football(15, 9, 27, angle=-0.2)
    return c


def small_ball():
    c = Canvas(14, 10)
    c.ellipse(7, 5, 6.5, 4, (20, 20, 20))
    c.ellipse(7, 5, 5.5, 3.2, (122, 63, 28))
    c.line(4.5, 5, 9.5, 5, 0.8, (250, 250, 250))
    return c


# ---------------------------------------------------------------- sound

RATE = 11025
FRAMES = 65000  # past the last cue's last sample (64294)

# Cue stretches, first and last sample frame included.
CLICK = (0, 50)
FANFARE = (51, 15560)
STARTUP = (32462, 49691)
WHISTLE = (56817, 63178)
PENALTY = (63180, 64294)


def envelope(i, n, attack, release):
    a = min(1.0, i / attack) if attack else 1.0
    r = min(1.0, (n - 1 - i) / release) if release else 1.0
    return max(0.0, min(a, r))


def click(n):
    rng = random.Random(601)
    return [rng.uniform(-1, 1) * math.exp(-i / 8) * 0.9 for i in range(n)]


def brass(freq, n, loud=0.5):
    """A bright tone of a few harmonics, with a little vibrato."""
    out = []
    for i in range(n):
        t = i / RATE
        f = freq * (1 + 0.004 * math.sin(2 * math.pi * 5.5 * t))
        v = sum(math.sin(2 * math.pi * f * k * t) / k ** 1.3 for k in range(1, 6))
        out.append(v * loud * 0.5 * envelope(i, n, 120, 400))
    return out


def fanfare(n):
    notes = [(523.25, 0.14), (659.25, 0.14), (783.99, 0.14), (1046.5, 0.58)]  # C E G C
    out = []
    for freq, share in notes:
        out += brass(freq, int(n * share))
    return (out + [0.0] * n)[:n]


def startup(n):
    """A rising arpeggio over a held chord, fading out."""
    out = [0.0] * n
    chord = [392.0, 493.88, 587.33, 783.99]  # G B D G
    step = n // 6
    for k, freq in enumerate(chord):
        start = k * step
        length = n - start
        for i in range(length):
            t = i / RATE
            v = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
            out[start + i] += v * 0.18 * math.exp(-t * 1.6) * envelope(i, length, 60, 900)
    return out


def whistle(n):
    """A referee's pea whistle: a high tone warbled by the rolling pea, with breath noise."""
    rng = random.Random(603)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 2950 + 180 * math.sin(2 * math.pi * 28 * t)
        phase += 2 * math.pi * f / RATE
        warble = 0.75 + 0.25 * math.sin(2 * math.pi * 28 * t)
        v = math.sin(phase) * warble + rng.uniform(-0.12, 0.12)
        out.append(v * 0.55 * envelope(i, n, 150, 600))
    return out


def penalty(n):
    """A short low buzz."""
    out = []
    for i in range(n):
        t = i / RATE
        square = 1.0 if math.sin(2 * math.pi * 155 * t) >= 0 else -1.0
        out.append(square * 0.35 * envelope(i, n, 20, 120))
    return out


def write_wav(path):
    samples = [0.0] * FRAMES
    for (first, last), make in ((CLICK, click), (FANFARE, fanfare), (STARTUP, startup),
                                (WHISTLE, whistle), (PENALTY, penalty)):
        n = last - first + 1
        samples[first:last + 1] = make(n)
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


# ---------------------------------------------------------------- main


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runtime", help="folder beside the program")
    parser.add_argument("--embedded", help="folder of the compiled-in pictures")
    parser.add_argument("--icons", help="icon theme folder: NxN/apps/tallyfold.png in every size")
    args = parser.parse_args()
    if args.icons:
        for size in ICON_SIZES:
            folder = os.path.join(args.icons, "%dx%d" % (size, size), "apps")
            os.makedirs(folder, exist_ok=True)
            write_png(os.path.join(folder, "tallyfold.png"), icon(size))
    if not (args.runtime and args.embedded):
        return
    os.makedirs(args.runtime, exist_ok=True)
    os.makedirs(args.embedded, exist_ok=True)
    write_wav(os.path.join(args.runtime, "football.wav"))
    write_bmp(os.path.join(args.runtime, "logo.bmp"), wallpaper())
    write_bmp8(os.path.join(args.runtime, "default.bmp"), team_logo())
    write_png(os.path.join(args.embedded, "tallyfold.png"), icon())
    write_png(os.path.join(args.embedded, "football.png"), small_football())
    for name, (width, goal_x, half_length) in FIELDS.items():
        write_png(os.path.join(args.embedded, name), field(width, goal_x, half_length))
    for n in range(10):
        write_png(os.path.join(args.embedded, "digit%d.png" % n), digit(n))
    write_png(os.path.join(args.embedded, "possession.png"), possession_football())
    write_png(os.path.join(args.embedded, "ball.png"), small_ball())


if __name__ == "__main__":
    main()
