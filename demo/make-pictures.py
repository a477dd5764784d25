#!/usr/bin/env python3
"""Draws the demo disc's pictures: the menu's background banner (a PNG with
alpha, whose edge fades out to the window's colour), its window icon (one
32 x 32 picture in 16 colours) and a button's icon (a 48 x 48 PNG with alpha:
a page with a blue title bar and a round, soft-edged seal).

    make-pictures.py FOLDER    writes FOLDER/banner.png, FOLDER/demo.ico and FOLDER/guide.png
"""
import math
import struct
import sys
import zlib
from pathlib import Path

BANNER_W, BANNER_H = 152, 300
# The width of the edge over which the banner fades from opaque to clear.
EDGE = 12


def banner_pixel(x, y):
    """Deep blue at the top to teal at the bottom, with a disc drawn on it."""
    t = y / (BANNER_H - 1)
    r, g, b = int(20 + 10 * t), int(40 + 110 * t), int(120 + 40 * t)
    d = math.hypot(x - 76, y - 110)
    if d < 56:  # the disc: silver with a rainbow shimmer by angle, a hole in the middle
        if d < 9:
            return r, g, b
        a = math.atan2(y - 110, x - 76)
        shade = 200 + int(40 * math.cos(3 * a))
        return (min(255, shade + int(30 * math.sin(a))), shade,
                min(255, shade + int(30 * math.cos(a))))
    if d < 58:  # its rim
        return 90, 100, 120
    if 200 <= y < 204 and 16 <= x < BANNER_W - 16:  # a rule under the disc
        return 230, 230, 240
    return r, g, b


def banner_alpha(x, y):
    """Opaque inside, fading to clear over the outermost EDGE pixels."""
    inside = min(x, y, BANNER_W - 1 - x, BANNER_H - 1 - y)
    return min(255, inside * 255 // EDGE)


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def write_png(path, width, height, pixel):
    """An 8-bit RGBA PNG of pixel(x, y) -> (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows += bytes(pixel(x, y))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                     png_chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + png_chunk(b"IEND", b""))


GUIDE = 48


def guide_pixel(x, y):
    """A white page with a blue title bar and text lines, and a red seal whose
    edge fades out; clear around the page."""
    seal = math.hypot(x - 34.5, y - 34.5)
    if seal < 10:
        return (200, 40, 40, 255 if seal < 8.5 else int(255 * (10 - seal) / 1.5))
    if not (8 <= x < 40 and 4 <= y < 44):
        return (0, 0, 0, 0)
    if x in (8, 39) or y in (4, 43):
        return (90, 90, 110, 255)
    if y < 12:
        return (40, 90, 200, 255)
    if y % 5 == 0 and 12 <= x < 34:
        return (120, 120, 140, 255)
    return (255, 255, 255, 255)


def write_banner(path):
    rows = bytearray()
    for y in range(BANNER_H):
        rows.append(0)  # no filter
        for x in range(BANNER_W):
            rows += bytes((*banner_pixel(x, y), banner_alpha(x, y)))
    header = struct.pack(">IIBBBBB", BANNER_W, BANNER_H, 8, 6, 0, 0, 0)  # 8-bit RGBA
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                     png_chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + png_chunk(b"IEND", b""))


# The 16 colours of the classic palette, as (blue, green, red, 0).
PALETTE = [(0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
           (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0),
           (0, 255, 255), (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255)]
BLACK, NAVY, GREY, SILVER, CYAN, WHITE, YELLOW, TRANSPARENT = 0, 4, 8, 7, 14, 15, 11, None


def icon_pixel(x, y):
    """A silver disc with a cyan sheen and a yellow play arrow; outside it is clear."""
    d = math.hypot(x - 15.5, y - 15.5)
    if d > 15:
        return TRANSPARENT
    if d > 14:
        return GREY
    half = (21.5 - x) * 0.6  # the arrow narrows to its point at the right
    if 10 <= x <= 21 and abs(y - 15.5) <= half:
        return YELLOW if abs(y - 15.5) < half - 0.8 and x > 10 else BLACK
    if d < 3:
        return WHITE if d < 2 else GREY
    return CYAN if (x + y) % 11 < 3 and d > 6 else SILVER


def write_icon(path):
    xor, mask = bytearray(), bytearray()
    for y in range(31, -1, -1):  # bottom-up
        bits = 0
        for x in range(0, 32, 2):
            left, right = icon_pixel(x, y), icon_pixel(x + 1, y)
            xor.append(((left or 0) << 4) | (right or 0))
        for x in range(32):
            bits = (bits << 1) | (1 if icon_pixel(x, y) is None else 0)
        mask += struct.pack(">I", bits)
    palette = b"".join(struct.pack("<BBBB", *c, 0) for c in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 6 + 16)
    path.write_bytes(directory + entry + image)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write_banner(folder / "banner.png")
    write_icon(folder / "demo.ico")
    write_png(folder / "guide.png", GUIDE, GUIDE, guide_pixel)


if __name__ == "__main__":
    main()
