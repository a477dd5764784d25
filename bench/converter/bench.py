#!/usr/bin/env python3
"""GLYFORGE against cp and ImageMagick, side by side in one run.

  bench.py --glyforge PROGRAM --runbench RUNBENCH --work DIR [--rounds N]

1. A 64 MiB 24-bit bitmap: glyforge against cp of the same file (goal: within
   1.5 times cp's time), and glyforge's peak memory (goal: under 8 MiB, the
   conversion streams).
2. A 256x256 32-bit bitmap: glyforge against ImageMagick's convert x.bmp x.ico
   and against cp of the same file. At this size most of either time is the
   start and end of a process, which no converter can shorten, so the goals
   are taken above the time of a process that does nothing: at least 8 times
   faster than ImageMagick there, and within 1.5 times cp's whole time.

Each figure is the median of the rounds, the two programs taking turns so that
both see the same state of the page cache. runbench starts each program and
reports its wall time and peak resident memory (started from this large Python
process, a child would report Python's memory as its peak). The time to start
and end a process that does nothing (/bin/true) is shown too: on a machine
where that alone takes milliseconds it bounds the ratio for the small bitmap.
"""
import argparse
import os
import shutil
import statistics
import struct
import subprocess
import sys
import time


def write_bitmap(path, width, height, bits):
    row = (width * bits + 31) // 32 * 4
    size = row * height
    header = (b"BM" + struct.pack("<IHHI", 54 + size, 0, 0, 54)
              + struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, size, 0, 0, 0, 0))
    with open(path, "wb") as f:
        f.write(header)
        block = os.urandom(1 << 20)
        left = size
        while left:
            n = min(left, len(block))
            f.write(block[:n])
            left -= n


def timed(runbench, cmd, cwd):
    """(seconds, peak resident kilobytes) of one run, which must succeed."""
    r = subprocess.run([runbench, *cmd], cwd=cwd, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit(f"{cmd} failed: {r.stderr}")
    seconds, kb = r.stdout.split()
    return float(seconds), int(kb)


def side_by_side(runbench, rounds, a, b, cwd, cleanup):
    ta, tb, peak = [], [], 0
    for _ in range(rounds):
        for cmd, times in ((a, ta), (b, tb)):
            cleanup()
            s, kb = timed(runbench, cmd, cwd)
            times.append(s)
            if cmd is a:
                peak = max(peak, kb)
    return statistics.median(ta), statistics.median(tb), peak


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--glyforge", required=True)
    ap.add_argument("--runbench", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--rounds", type=int, default=11)
    args = ap.parse_args()
    glyforge = os.path.abspath(args.glyforge)
    runbench = os.path.abspath(args.runbench)
    convert = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else shutil.which("convert")
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    work = args.work

    def remove(*names):
        def clean():
            for n in names:
                if os.path.exists(os.path.join(work, n)):
                    os.remove(os.path.join(work, n))
        return clean

    # 4096 x 5462 x 3 bytes: 64 MiB of pixels.
    write_bitmap(os.path.join(work, "BIG.BMP"), 4096, 5462, 24)
    size = os.path.getsize(os.path.join(work, "BIG.BMP"))
    g, c, peak = side_by_side(runbench, args.rounds, [glyforge, "BIG.BMP"], ["cp", "BIG.BMP", "COPY.BMP"],
                              work, remove("BIG.ICO", "COPY.BMP"))
    print(f"64 MiB 24-bit ({size} bytes): glyforge {g * 1000:.1f} ms, cp {c * 1000:.1f} ms, "
          f"ratio {g / c:.2f} (goal <= 1.5); glyforge peak memory {peak / 1024:.1f} MiB (goal < 8)")

    write_bitmap(os.path.join(work, "SMALL.BMP"), 256, 256, 32)
    g2, im, _ = side_by_side(runbench, args.rounds, [glyforge, "SMALL.BMP"], [convert, "SMALL.BMP", "small.ico"],
                             work, remove("SMALL.ICO", "small.ico"))
    g3, cp2, _ = side_by_side(runbench, args.rounds, [glyforge, "SMALL.BMP"],
                              ["cp", "SMALL.BMP", "COPY.BMP"], work, remove("SMALL.ICO", "COPY.BMP"))
    floor = statistics.median(timed(runbench, ["/bin/true"], work)[0] for _ in range(args.rounds))
    print(f"256x256 32-bit: glyforge {g2 * 1000:.2f} ms, ImageMagick convert {im * 1000:.1f} ms, "
          f"{im / g2:.1f} times faster; a process doing nothing {floor * 1000:.2f} ms, "
          f"cp of the file "
          f"{cp2 * 1000:.2f} ms, glyforge/cp ratio {g3 / cp2:.2f} (goal <= 1.5)")
    above = (im - floor) / max(g2 - floor, 1e-6)
    print(f"  above a process doing nothing: {above:.1f} times faster than ImageMagick (goal >= 8)")
    ok = g / c <= 1.5 and peak < 8 * 1024 and above >= 8 and g3 / cp2 <= 1.5
    print("goals met" if ok else "GOALS MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
