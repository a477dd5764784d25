"""Bitmaps of every kind the converter meets, and hostile ones, as bytes.

Every depth (1 to 32 bits), every header form (12, 40, 52, 56, 108 and 124
bytes), top-down rows, short palettes, bit fields, RLE4 and RLE8, and the
files a converter must refuse or survive: cut short, sizes beyond 32 bits,
run-length data that runs outside the image, and seeded mutations of good
bitmaps.
"""
import random
import struct


def row_bytes(width, bits):
    return (width * bits + 31) // 32 * 4


def pixels(width, height, bits):
    """Rows of varied bytes, bottom row first, with zero padding."""
    used = (width * bits + 7) // 8
    rows = []
    for y in range(abs(height)):
        row = bytes((x * 7 + y * 13 + 1) % 256 for x in range(used))
        rows.append(row + bytes(row_bytes(width, bits) - used))
    return b"".join(rows)


def palette(entries, entry_bytes=4):
    return b"".join(bytes((i % 256, 255 - i % 256, i * 7 % 256, 0)[:entry_bytes])
                    for i in range(entries))


def bitmap(width=16, height=16, bits=8, planes=1, header=40, compression=0, clr_used=0,
           palette_entries=None, size_image=None, off_bits=None, gap=0, masks=(), data=None):
    """A bitmap file: headers, palette, optional masks after a 40-byte header, pixels."""
    if data is None:
        data = pixels(width, height, bits)
    if palette_entries is None:
        palette_entries = (clr_used or 1 << bits) if bits <= 8 else 0
    entry_bytes = 3 if header == 12 else 4
    pal = palette(palette_entries, entry_bytes)
    if header == 12:
        info = struct.pack("<IHHHH", 12, width & 0xFFFF, height & 0xFFFF, planes, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, planes, bits, compression,
                           len(data) if size_image is None else size_image, 2835, 2835,
                           clr_used, 0)
        extra = b"".join(struct.pack("<I", m) for m in masks)
        if 40 < header <= 124:
            info += (extra + bytes(header - 40))[: header - 40]
        else:
            info += extra
    offset = 14 + len(info) + len(pal) + gap
    if off_bits is not None:
        offset = off_bits
    head = b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pal) + gap + len(data), 0, 0, offset)
    return head + info + pal + bytes(gap) + data


def rle(width, height, bits, data, size_image=None):
    return bitmap(width, height, bits, compression=1 if bits == 8 else 2, data=bytes(data),
                  size_image=size_image)


def good_rle8(width, height):
    data = bytearray()
    for y in range(height):
        data += bytes([0, 2, 3, 0]) if y == 1 else b""  # a move within the row
        data += bytes([width - 3 if y == 1 else width, y + 1, 0, 0])
    return data + bytes([0, 1])


def good_rle4(width, height):
    data = bytearray()
    for y in range(height):
        data += bytes([0, 3, 0x12, 0x30]) + bytes([width - 3, 0x45, 0, 0])
    return data + bytes([0, 1])


def kinds():
    """(name, bytes) for every form a good bitmap takes."""
    cases = []
    for bits in (1, 2, 4, 8, 16, 24, 32):
        for width, height in ((16, 16), (33, 7), (256, 3), (300, 2)):
            cases.append((f"{bits} bits {width}x{height}", bitmap(width, height, bits)))
        cases.append((f"{bits} bits top-down", bitmap(13, -5, bits,
                                                      data=pixels(13, 5, bits))))
        cases.append((f"{bits} bits without size", bitmap(9, 4, bits, size_image=0)))
        for header in (52, 56, 108, 124):
            cases.append((f"{bits} bits header {header}", bitmap(9, 4, bits, header=header)))
        if bits in (1, 4, 8, 24):
            cases.append((f"{bits} bits header 12", bitmap(9, 4, bits, header=12)))
    for bits, entries in ((4, 5), (8, 37), (8, 1)):
        cases.append((f"{bits} bits palette of {entries}",
                      bitmap(11, 3, bits, clr_used=entries)))
    cases.append(("8 bits gap before pixels", bitmap(8, 8, 8, gap=10)))
    cases.append(("32 bits 8-8-8 fields", bitmap(8, 4, 32, compression=3,
                                                 masks=(0xFF0000, 0xFF00, 0xFF))))
    cases.append(("32 bits alpha fields", bitmap(8, 4, 32, compression=6,
                                                 masks=(0xFF0000, 0xFF00, 0xFF, 0xFF000000))))
    cases.append(("16 bits 5-5-5 fields", bitmap(8, 4, 16, compression=3,
                                                 masks=(0x7C00, 0x3E0, 0x1F))))
    cases.append(("32 bits fields in V5", bitmap(8, 4, 32, header=124, compression=3,
                                                 masks=(0xFF0000, 0xFF00, 0xFF, 0))))
    cases.append(("RLE8", rle(20, 6, 8, good_rle8(20, 6))))
    cases.append(("RLE4", rle(21, 5, 4, good_rle4(21, 5))))
    cases.append(("RLE8 without size", rle(20, 6, 8, good_rle8(20, 6), size_image=0)))
    cases.append(("RLE8 ending without its mark", rle(5, 2, 8, [5, 1, 0, 0, 5, 2, 0, 0])))
    return cases


def hostile():
    """(name, bytes) for files a converter must refuse or survive."""
    good = bitmap(8, 8, 8)
    cases = [
        ("empty", b""),
        ("one byte", b"B"),
        ("only the signature", b"BM"),
        ("file header only", good[:14]),
        ("headers cut short", good[:30]),
        ("palette cut short", good[:600]),
        ("pixels cut short", good[:-5]),
        ("JPEG", bitmap(8, 8, 24, compression=4)),
        ("PNG", bitmap(8, 8, 32, compression=5)),
        ("unknown compression", bitmap(8, 8, 8, compression=9)),
        ("5-6-5 fields", bitmap(8, 4, 16, compression=3, masks=(0xF800, 0x7E0, 0x1F))),
        ("swapped fields", bitmap(8, 4, 32, compression=3, masks=(0xFF, 0xFF00, 0xFF0000))),
        ("two planes", bitmap(8, 8, 8, planes=2)),
        ("3 bits", bitmap(8, 8, 3, data=pixels(8, 8, 3))),
        ("width 0", bitmap(0, 8, 8, data=b"")),
        ("negative width", bitmap(-8, 8, 8, data=pixels(8, 8, 8))),
        ("height 0", bitmap(8, 0, 8, data=b"")),
        ("height -2^31", bitmap(8, -2**31, 8, data=pixels(8, 1, 8))),
        ("header of 64 bytes", bitmap(8, 8, 8, header=64)),
        ("header of 0 bytes", bitmap(8, 8, 8, header=0)),
        ("header of 2^32-1 bytes", bitmap(8, 8, 8, header=0xFFFFFFFF)),
        ("pixels inside the palette", bitmap(8, 8, 8, off_bits=100)),
        ("pixels beyond the end", bitmap(8, 8, 8, off_bits=0xFFFFFF00)),
        ("size beyond the end", bitmap(8, 8, 8, size_image=0xFFFFFFF0)),
        ("4 GiB of pixels", bitmap(65535, 65535, 32, data=b"")),
        ("2^31 wide", bitmap(2**31 - 1, 1, 1, data=b"")),
        ("palette of 2^32-1", bitmap(8, 8, 8, clr_used=0xFFFFFFFF, palette_entries=256)),
        ("RLE top-down", rle(5, -3, 8, [0, 1])),
        ("RLE8 at 4 bits", bitmap(5, 3, 4, compression=1, data=bytes([0, 1]))),
        ("RLE4 at 8 bits", bitmap(5, 3, 8, compression=2, data=bytes([0, 1]))),
        ("RLE without end", rle(5, 3, 8, [5, 1, 0, 0])),
        ("RLE run above the top", rle(5, 1, 8, [0, 0, 1, 1])),
        ("RLE move past the row", rle(5, 3, 8, [0, 2, 6, 0, 0, 1])),
        ("RLE move past the top", rle(5, 3, 8, [0, 2, 0, 3, 0, 1])),
        ("RLE literal cut short", rle(5, 3, 8, [0, 5, 1, 2])),
        ("RLE size beyond the file", rle(5, 3, 8, [0, 1], size_image=1000)),
        ("RLE claiming a huge image", rle(30000, 30000, 8, [0, 1])),
        ("RLE4 odd literal", rle(7, 1, 4, [0, 7, 0x12, 0x34, 0x56, 0x70, 0, 1])),
    ]
    # Seeded mutations of good bitmaps of each kind: bytes changed in the
    # headers, header fields set to extremes, files cut anywhere.
    seeds = [b for _, b in kinds() if len(b) < 4000]
    rng = random.Random(1993)
    extremes = [0, 1, 2, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF]
    for i in range(150):
        b = bytearray(rng.choice(seeds))
        kind = i % 3
        if kind == 0:
            for _ in range(rng.randint(1, 4)):
                b[rng.randrange(2, min(len(b), 70))] = rng.randrange(256)
        elif kind == 1:
            at = rng.choice([2, 10, 14, 18, 22, 26, 28, 30, 34, 46, 50])
            if at + 4 <= len(b):
                b[at:at + 4] = struct.pack("<I", rng.choice(extremes))
        else:
            del b[rng.randrange(2, len(b)):]
        cases.append((f"mutation {i}", bytes(b)))
    return cases
