#!/usr/bin/env python3
"""Times GLYFORGE for DOS in DOSBox at cycles=max.

  bench_dos.py --dos GLYFORGE.COM --work DIR [--runs N]

Each figure is the median of N DOSBox starts: DOSBox doing nothing (its own
start and end), then one conversion of a 256 x 256 bitmap of 24 bits and one
of a 64 MiB bitmap; the conversion's own time is the difference. Also gives
the program's size and what it needs of DOS's memory.
"""
import argparse
import os
import shutil
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "dos"))
import corpus  # noqa: E402
import dosbox  # noqa: E402


def write_bitmap(path, width, height, bits):
    head = corpus.bitmap(width, height, bits, data=b"")
    rows = corpus.row_bytes(width, bits) * height
    block = bytes(range(256)) * 4096
    with open(path, "wb") as f:
        f.write(head)
        while rows > 0:
            f.write(block[:rows])
            rows -= len(block)


def median_run(root, lines, runs):
    return statistics.median(dosbox.run_batch(root, lines) for _ in range(runs))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dos", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    root = args.work
    shutil.copy(args.dos, os.path.join(root, "GLYFORGE.COM"))
    write_bitmap(os.path.join(root, "SMALL.BMP"), 256, 256, 24)
    write_bitmap(os.path.join(root, "LARGE.BMP"), 8192, 2731, 24)

    idle = median_run(root, ["REM nothing"], args.runs)
    small = median_run(root, ["GLYFORGE.COM SMALL.BMP > OUT.TXT"], args.runs)
    large = median_run(root, ["GLYFORGE.COM LARGE.BMP > OUT.TXT"], max(1, args.runs // 2))
    size = os.path.getsize(args.dos)
    print(f"GLYFORGE.COM: {size} bytes (a .COM holds at most 65,280)")
    print("DOSBox at cycles=max, median of the runs:")
    print(f"  DOSBox doing nothing        {idle:6.2f} s")
    print(f"  256 x 256, 24 bits (192 KiB) {small:6.2f} s   conversion {small - idle:6.2f} s")
    mib = os.path.getsize(os.path.join(root, "LARGE.BMP")) / 2**20
    print(f"  8192 x 2731, 24 bits ({mib:.0f} MiB) {large:6.2f} s   conversion {large - idle:6.2f} s"
          f"   {mib / max(large - idle, 1e-3):.0f} MiB/s")
    for name in ("SMALL.ICO", "LARGE.ICO"):
        if not os.path.exists(os.path.join(root, name)):
            print(f"FAILED: no {name}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
