#!/usr/bin/env python3
"""Writes Vornel.ico: the program's icon, one 32 x 32 picture in 16 colours.

The picture: a navy disc face with three columns of yellow menu buttons and a
red Exit button at the bottom right, on a transparent ground. Run it again
after changing the drawing; the icon file is committed.
"""
import struct
import sys

SIZE = 32
# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Indexes into PALETTE.
BLACK, NAVY, GREY, RED, YELLOW, WHITE = 0, 4, 8, 9, 11, 15
TRANSPARENT = None


def pixel(x, y):
    # A rounded square face with a one-pixel black rim.
    inset = [3, 1, 1] + [0] * 26 + [1, 1, 3]
    if x < inset[y] or x > SIZE - 1 - inset[y]:
        return TRANSPARENT
    if x == inset[y] or x == SIZE - 1 - inset[y] or y in (0, SIZE - 1):
        return BLACK
    # Three columns of four buttons, each 8 x 4 with a white top edge.
    for column in range(3):
        for row in range(4):
            left, top = 3 + column * 9, 4 + row * 6
            if left <= x < left + 8 and top <= y < top + 4:
                colour = RED if (column, row) == (2, 3) else YELLOW
                if y == top:
                    return WHITE
                if y == top + 3 or x == left + 7:
                    return GREY
                return colour
    return NAVY


def icon_bytes():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom-up
        for x in range(0, SIZE, 2):
            hi, lo = (row[x] or 0), (row[x + 1] or 0)
            xor.append(hi << 4 | lo)
        bits = 0
        for x in range(SIZE):
            bits = bits << 1 | (1 if row[x] is TRANSPARENT else 0)
        mask += bits.to_bytes(4, "big")
    image = header + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "Vornel.ico"
    with open(target, "wb") as out:
        out.write(icon_bytes())
