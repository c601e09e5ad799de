#!/usr/bin/env python3
"""Draws the five theme pictures (1254 x 1254, 8-bit RGB) and the window icon
(256 x 256, 8-bit RGBA) into ui/images and ui/icons. Standard library only."""
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

# background, soft disc, accent, quill of each theme (Blue, Green, Purple, Copper, Dark)
THEMES = {
    "blue": ((0xFF, 0xFF, 0xFF), 0xEAF1FF, 0x2563EB, 0x148D78),
    "green": ((0xFF, 0xFF, 0xFF), 0xE7F7F0, 0x059669, 0x2563EB),
    "purple": ((0xFF, 0xFF, 0xFF), 0xF1EAFE, 0x7C3AED, 0xC65C75),
    "copper": ((0xFF, 0xFF, 0xFF), 0xFFF0E6, 0xC5652D, 0x8261BB),
    "dark": ((0x0B, 0x0E, 0x13), 0x17334D, 0x1689F7, 0x55C3AA),
}


def rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def png(path, width, height, rows, alpha):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def coverage(distance):
    """Anti-aliased coverage of a shape at a signed distance (negative inside)."""
    return min(1.0, max(0.0, 0.5 - distance))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def draw(size, background, soft, accent, quill, alpha):
    s = size / 1254.0
    cx = cy = size / 2.0
    disc_r, ring_r, ring_w = 560 * s, 330 * s, 70 * s
    tail = (cx + 150 * s, cy + 150 * s, cx + 380 * s, cy + 380 * s)
    nib = (cx - 40 * s, cy + 60 * s, cx + 300 * s, cy - 330 * s)
    rows = []
    for y in range(size):
        row = bytearray()
        py = y + 0.5
        for x in range(size):
            px = x + 0.5
            r = math.hypot(px - cx, py - cy)
            disc = coverage(r - disc_r)
            colour = [background[i] * (1 - disc) + soft[i] * disc for i in range(3)]
            ring = coverage(abs(r - ring_r) - ring_w / 2)
            stroke = coverage(segment_distance(px, py, *tail) - ring_w / 2)
            mark = max(ring, stroke)
            colour = [colour[i] * (1 - mark) + accent[i] * mark for i in range(3)]
            feather = coverage(segment_distance(px, py, *nib) - 26 * s)
            colour = [colour[i] * (1 - feather) + quill[i] * feather for i in range(3)]
            row.extend(int(round(c)) for c in colour)
            if alpha:
                row.append(int(round(255 * disc)))
        rows.append(row)
    return rows


def main():
    for name, (background, soft, accent, quill) in THEMES.items():
        rows = draw(1254, background, rgb(soft), rgb(accent), rgb(quill), False)
        png(ROOT / "ui" / "images" / f"theme_{name}.png", 1254, 1254, rows, False)
    background, soft, accent, quill = THEMES["blue"]
    rows = draw(256, background, rgb(soft), rgb(accent), rgb(quill), True)
    png(ROOT / "ui" / "icons" / "app_icon.png", 256, 256, rows, True)


if __name__ == "__main__":
    main()
