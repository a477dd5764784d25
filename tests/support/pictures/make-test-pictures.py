#!/usr/bin/env python3
"""Writes the pictures the launcher's picture tests read into FOLDER: PNG with
alpha, JPEG, GIF with two frames, an icon of four sizes, pictures at and beyond the largest side, and
hostile files (cut short, damaged, lying headers)."""
import struct
import sys
import zlib
from pathlib import Path

from PIL import Image

RED, BLUE = (255, 0, 0), (0, 0, 255)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def icon_file(images):
    """An icon file of one 32-bit image per (size, colour), every pixel opaque."""
    entries, data = b"", b""
    offset = 6 + 16 * len(images)
    for size, (red, green, blue) in images:
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        pixels = bytes((blue, green, red, 255)) * (size * size)
        mask = bytes((size + 31) // 32 * 4 * size)
        image = header + pixels + mask
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        data += image
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + data


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)

    # 8 x 8: columns 0-3 opaque red, 4-5 fully transparent, 6-7 blue at
    # half alpha.
    alpha = Image.new("RGBA", (8, 8))
    for y in range(8):
        for x in range(8):
            alpha.putpixel((x, y), (*RED, 255) if x < 4 else (0, 0, 0, 0) if x < 6 else (*BLUE, 128))
    alpha.save(out / "alpha.png")
    # The same picture opaque, as a bitmap and as a PNG, for the comparison.
    Image.new("RGB", (8, 8), RED).save(out / "red.bmp")
    Image.new("RGB", (8, 8), RED).save(out / "red.png")
    Image.new("RGB", (16, 16), BLUE).save(out / "blue.jpg", quality=95)
    first = Image.new("RGB", (8, 8), RED)
    second = Image.new("RGB", (8, 8), BLUE)
    first.save(out / "frames.gif", save_all=True, append_images=[second], duration=100, loop=0)
    # 2 x 2: red and blue above, clear below.
    pair = Image.new("RGBA", (2, 2), (0, 0, 0, 0))
    pair.putpixel((0, 0), (*RED, 255))
    pair.putpixel((1, 0), (*BLUE, 255))
    pair.save(out / "pair.png")
    # A PNG icon of 48 x 48 with a transparent corner.
    icon = Image.new("RGBA", (48, 48), (*BLUE, 255))
    for y in range(8):
        for x in range(8):
            icon.putpixel((x, y), (0, 0, 0, 0))
    icon.save(out / "icon.png")
    # An icon whose images of 16, 24, 32 and 48 pixels differ: red, green,
    # blue, yellow.
    (out / "sizes.ico").write_bytes(icon_file(
        [(16, RED), (24, (0, 255, 0)), (32, BLUE), (48, (255, 255, 0))]))

    # The largest side the launcher takes, and one pixel more.
    Image.new("RGB", (16384, 1), RED).save(out / "widest.png")
    Image.new("RGB", (16385, 1), RED).save(out / "wider.png")
    Image.new("RGB", (1, 16385), RED).save(out / "taller.png")

    png = (out / "alpha.png").read_bytes()
    jpg = (out / "blue.jpg").read_bytes()
    gif = (out / "frames.gif").read_bytes()
    hostile = {
        "empty.png": b"",
        "signature-only.png": png[:8],
        "garbage.png": png[:8] + b"\xde\xad\xbe\xef" * 64,
        "cut-short.png": png[: len(png) // 2],
        "cut-short.jpg": jpg[: len(jpg) // 3],
        "cut-short.gif": gif[:20],
        "text.jpg": b"this is text, not a picture\r\n",
        # A damaged pixel chunk: the first byte after IDAT flipped, CRC kept.
        "damaged.png": png.replace(b"IDAT", b"IDAT\x00", 1)[: len(png)],
    }
    # Headers whose sizes would take gigabytes: correct chunks, tiny pixels.
    signature = b"\x89PNG\r\n\x1a\n"
    for name, width, height in [("huge.png", 0x7FFFFFFF, 0x7FFFFFFF), ("zero.png", 0, 8)]:
        header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
        hostile[name] = (signature + png_chunk(b"IHDR", header) +
                         png_chunk(b"IDAT", zlib.compress(b"\x00" * 16)) + png_chunk(b"IEND", b""))
    # A GIF whose screen and frame state 65535 x 65535.
    hostile["huge.gif"] = (b"GIF89a" + struct.pack("<HHBBB", 65535, 65535, 0, 0, 0) +
                           b"," + struct.pack("<HHHHB", 0, 0, 65535, 65535, 0) +
                           b"\x02\x02\x44\x01\x00;")
    for name, data in hostile.items():
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main(sys.argv[1])
