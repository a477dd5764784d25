#!/usr/bin/env python3
"""Writes Vornel.ico: the program's icon, in 16 colours at 16, 24, 32 and 48
pixels, each drawn at its own size, so that a title bar or a task bar at any
DPI shows the image of its size rather than a stretched one.

The picture: a navy disc face with three columns of yellow menu buttons and a
red Exit button at the bottom right, on a transparent ground. Run it again
after changing the drawing; the icon file is committed.
"""
import struct
import sys

SIZES = (16, 24, 32, 48)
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


def scaled(design, size):
    """A length of the 32-pixel design at `size`, halves rounded up."""
    return (design * size + 16) // 32


def pixel(x, y, size):
    # A rounded square face with a one-pixel black rim.
    corner = scaled(3, size)
    near = max(1, scaled(1, size))
    inset = [corner, near, near] + [0] * (size - 6) + [near, near, corner]
    if x < inset[y] or x > size - 1 - inset[y]:
        return TRANSPARENT
    if x == inset[y] or x == size - 1 - inset[y] or y in (0, size - 1):
        return BLACK
    # Three columns of four buttons, each 8 x 4 at 32 with a white top edge.
    width, height = scaled(8, size), max(2, scaled(4, size))
    for column in range(3):
        for row in range(4):
            left, top = scaled(3 + column * 9, size), scaled(4 + row * 6, size)
            if left <= x < left + width and top <= y < top + height:
                colour = RED if (column, row) == (2, 3) else YELLOW
                if y == top and height > 2:
                    return WHITE
                if y == top + height - 1 or x == left + width - 1:
                    return GREY
                return colour
    return NAVY


def image_bytes(size):
    rows = [[pixel(x, y, size) for x in range(size)] for y in range(size)]
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for x in range(0, size, 2):
            hi, lo = (row[x] or 0), (row[x + 1] or 0)
            line.append(hi << 4 | lo)
        xor += line + bytes(-len(line) % 4)  # rows end on 32 bits
        bits = 0
        for x in range(size):
            bits = bits << 1 | (1 if row[x] is TRANSPARENT else 0)
        mask_bytes = (size + 31) // 32 * 4
        mask += (bits << (mask_bytes * 8 - size)).to_bytes(mask_bytes, "big")
    return header + palette + bytes(xor) + bytes(mask)


def icon_bytes():
    images = [image_bytes(size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "Vornel.ico"
    with open(target, "wb") as out:
        out.write(icon_bytes())
