#!/usr/bin/env python3
"""Proves the converter's icons good with readers written elsewhere.

Bitmaps come from tools written elsewhere too (ImageMagick in its default, BMP3
and BMP2 forms, Pillow, netpbm's ppmtobmp), in 1, 4, 8, 24 and 32 bits and
sizes from 16x16 to 256x256; one more group holds run-length data none of those
writes (RLE4, moves within and over rows), made here and decoded by ImageMagick for
the reference. Each is converted, and its icon must be:
  - listed by icotool -l as exactly one image of the bitmap's size and depth,
    with nothing on standard error;
  - decoded by ImageMagick to exactly the bitmap's pixels (compare -metric AE
    prints 0);
  - decoded by Pillow to exactly the bitmap's pixels, fully opaque (Pillow
    finds the AND mask from the size the directory states);
  - with --drawer, loaded by LoadImageW and drawn by DrawIconEx under Wine to
    exactly the bitmap's pixels.
"""
import argparse
import io
import os
import shutil
import struct
import subprocess
import sys

from PIL import Image


def tool(name):
    # Debian's own programs first: a wrapper earlier on the PATH may alter calls.
    for candidate in (f"/usr/bin/{name}", shutil.which(name)):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit(f"{name} is missing: scripts/setup installs it")


CONVERT, COMPARE, ICOTOOL, PPMTOBMP = (tool(n) for n in ("convert", "compare", "icotool", "ppmtobmp"))
SIZES = [(16, 16), (33, 17), (30, 9), (255, 3), (256, 256)]


def source_image(depth, w, h):
    """A picture that needs exactly the colours the depth holds."""
    rgb = Image.new("RGB", (w, h))
    rgb.putdata([((x * 37 + y * 11) % 256, (x * 5 + y * 29) % 256, (x * y * 3 + 40) % 256)
                 for y in range(h) for x in range(w)])
    if depth == 1:
        bw = Image.new("1", (w, h))
        bw.putdata([255 * ((x // 3 + y // 2) % 2) for y in range(h) for x in range(w)])
        return bw
    if depth == 4:
        return rgb.quantize(16)
    if depth == 8:
        return rgb.quantize(200)
    if depth == 32:
        return rgb.convert("RGBA")
    return rgb


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, **kw)


def bmp_form(path):
    """(header size, bits, compression, colours used, size image) as stored."""
    d = open(path, "rb").read()
    size = struct.unpack_from("<I", d, 14)[0]
    if size == 12:
        return (12, struct.unpack_from("<H", d, 24)[0], 0, 0, 0)
    bits, comp, size_image = struct.unpack_from("<HII", d, 28)
    used = struct.unpack_from("<I", d, 46)[0]
    return (size, bits, comp, used, size_image)


def im_write(prefix, extra=()):
    def write(img, depth, out):
        img.save(out + ".png")
        alpha = ["-alpha", "set"] if depth == 32 else []
        r = run([CONVERT, out + ".png", *alpha, *extra, prefix + out])
        assert r.returncode == 0, r.stderr
    return write


def pillow_write(img, depth, out):
    if depth == 8:  # a palette shorter than 256 entries
        img = img.quantize(37)
        img.putpalette(img.getpalette()[: 37 * 3])
    img.save(out)


def netpbm_write(os2):
    def write(img, depth, out):
        img.convert("1" if depth == 1 else "RGB").save(out + (".pbm" if depth == 1 else ".ppm"))
        with open(out + (".pbm" if depth == 1 else ".ppm"), "rb") as src, open(out, "wb") as dst:
            r = subprocess.run([PPMTOBMP, *(["-os2"] if os2 else []), "-bpp", str(depth)],
                               stdin=src, stdout=dst, stderr=subprocess.PIPE)
        assert r.returncode == 0, r.stderr
    return write


def rle_bitmap(depth, w, h, out):
    """RLE8 or RLE4 data with runs, literals, runs over the row's end, a move
    within a row and, in the taller images, a move over a whole row."""
    colours = 1 << depth
    rows = [[((x // 5) * 3 + y) % colours if (x + y) % 11 else (x * 7) % colours for x in range(w)]
            for y in range(h)]
    data = bytearray()
    for y, row in enumerate(rows):
        if y == h - 2 and h > 4:
            data += bytes([0, 2, 0, 1])  # this row stays index 0
            continue
        x = 0
        if y == 1 and w > 40:
            data += bytes([0, 2, 9, 0])  # skip nine pixels of this row
            x = 9
        while x < w:
            n = 1
            while x + n < w and row[x + n] == row[x] and n < 255:
                n += 1
            if n >= 3 or w - x < 3:
                # a run; the last one of a row reaches over its end
                over = 3 if x + n == w else 0
                data += bytes([min(n + over, 255), row[x] * (17 if depth == 4 else 1)])
                x += n
                continue
            m = min(w - x, 9)
            lit = row[x:x + m]
            if depth == 4:
                lit = lit + [0] * (m % 2)
                packed = bytes((lit[i] << 4) | lit[i + 1] for i in range(0, len(lit), 2))
            else:
                packed = bytes(lit)
            data += bytes([0, m]) + packed + bytes(len(packed) % 2)
            x += m
        data += bytes([0, 0])
    data += bytes([0, 1])
    palette = b"".join(bytes((i * 13 % 256, 255 - i * 5 % 256, i * 29 % 256, 0))
                       for i in range(colours))
    off = 14 + 40 + len(palette)
    header = (b"BM" + struct.pack("<IHHI", off + len(data), 0, 0, off)
              + struct.pack("<IiiHHIIiiII", 40, w, h, 1, depth, 1 if depth == 8 else 2,
                            len(data), 0, 0, 0, 0))
    with open(out, "wb") as f:
        f.write(header + palette + data)


def rle_write(img, depth, out):
    rle_bitmap(depth, img.size[0], img.size[1], out)


# Each group: how its bitmaps are written, the depths it writes, and the form
# its bitmaps must have so that the group covers what it means to.
GROUPS = {
    "imagemagick": (im_write(""), {1: (108, 1, 0), 4: (124, 4, 0), 8: (124, 8, 1),
                                   24: (124, 24, 0), 32: (124, 32, 3)}),
    "imagemagick-bmp3": (im_write("BMP3:", ["-define", "bmp3:alpha=true"]),
                         {1: (40, 1, 0), 4: (40, 4, 0), 8: (40, 8, 1), 24: (40, 24, 0),
                          32: (40, 32, 0)}),
    "imagemagick-bmp2": (im_write("BMP2:"), {1: (12, 1, 0), 4: (12, 4, 0), 8: (12, 8, 0),
                                             24: (12, 24, 0)}),
    "pillow": (pillow_write, {1: (40, 1, 0), 8: (40, 8, 0), 24: (40, 24, 0), 32: (40, 32, 0)}),
    "netpbm": (netpbm_write(False), {1: (40, 1, 0), 4: (40, 4, 0), 8: (40, 8, 0), 24: (40, 24, 0)}),
    "netpbm-os2": (netpbm_write(True), {1: (12, 1, 0), 4: (12, 4, 0), 8: (12, 8, 0),
                                        24: (12, 24, 0)}),
    "handmade-rle": (rle_write, {4: (40, 4, 2), 8: (40, 8, 1)}),
}


def rgb_of(path):
    """The bitmap's pixels as ImageMagick reads them, as RGB bytes."""
    r = run([CONVERT, path, "-alpha", "off", "-depth", "8", "rgb:-"])
    assert r.returncode == 0, r.stderr
    return r.stdout


def check_icon(name, bmp, icon, w, h, depth, errors):
    def fail(why):
        errors.append(f"{name}: {why}")

    r = run([ICOTOOL, "-l", icon], text=True)
    listed = r.stdout.split()
    if r.returncode != 0 or r.stderr or r.stdout.count("\n") != 1:
        return fail(f"icotool -l: status {r.returncode}, {r.stdout!r}, {r.stderr!r}")
    want = ["--icon", "--index=1", f"--width={w}", f"--height={h}", f"--bit-depth={depth}"]
    if listed[:5] != want:
        fail(f"icotool -l lists {listed}, wants {want}")

    a, b = icon[:-4] + ".icon.ppm", icon[:-4] + ".bmp.ppm"
    for src, dst in ((icon + "[0]", a), (bmp, b)):
        conv = run([CONVERT, src, "-alpha", "off", dst])
        if conv.returncode != 0:
            return fail(f"ImageMagick cannot read {src}: {conv.stderr!r}")
    ae = run([COMPARE, "-metric", "AE", a, b, "null:"], text=True)
    if ae.stderr.strip() != "0":
        fail(f"ImageMagick: {ae.stderr.strip()} pixels differ")

    reference = rgb_of(bmp)
    with Image.open(icon) as im:
        im.load()
        if im.size != (w, h):
            fail(f"Pillow reads size {im.size}")
        elif im.convert("RGB").tobytes() != reference:
            fail("Pillow reads other pixels")
        elif "A" in im.getbands() and im.getchannel("A").getextrema() != (255, 255):
            fail(f"Pillow reads alpha {im.getchannel('A').getextrema()}, not opaque")
    return reference


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--group", required=True, choices=GROUPS)
    ap.add_argument("--work", required=True)
    ap.add_argument("--glyforge", required=True)
    ap.add_argument("--emulator", action="append", default=[])
    ap.add_argument("--drawer")
    args = ap.parse_args()

    write, forms = GROUPS[args.group]
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    os.chdir(args.work)
    errors, drawn = [], []
    for depth, form in forms.items():
        for w, h in SIZES:
            name = f"b{depth}_{w}x{h}.bmp"
            write(source_image(depth, w, h), depth, name)
            if bmp_form(name)[:3] != form:
                errors.append(f"{name}: the tool wrote {bmp_form(name)}, the group covers {form}")
            r = run([*args.emulator, args.glyforge, name])
            icon = name[:-4] + ".ICO"
            if r.returncode != 0 or r.stderr or not os.path.exists(icon):
                errors.append(f"{name}: status {r.returncode}, {r.stdout!r}, {r.stderr!r}")
                continue
            reference = check_icon(name, name, icon, w, h, depth, errors)
            if reference is not None:
                drawn.append((icon, w, h, reference))
    if args.drawer and drawn:
        cmd = [*args.emulator, args.drawer]
        for icon, w, h, _ in drawn:
            cmd += [icon, str(w), str(h), icon[:-4] + ".drawn.ppm"]
        r = run(cmd, text=True)
        if r.returncode != 0:
            errors.append(f"icondraw: status {r.returncode}: {r.stderr}")
        for icon, w, h, reference in drawn:
            try:
                with Image.open(icon[:-4] + ".drawn.ppm") as im:
                    if im.convert("RGB").tobytes() != reference:
                        errors.append(f"{icon}: DrawIconEx draws other pixels")
            except OSError as e:
                errors.append(f"{icon}: nothing drawn ({e})")
    for e in errors:
        print("FAIL", e)
    print(f"{args.group}: {len(drawn)} icons checked, {len(errors)} failures")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
