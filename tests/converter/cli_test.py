#!/usr/bin/env python3
"""Runs the converter program itself: exact bytes on standard output, nothing
on standard error, the exit status, and which files exist afterwards.

  cli_test.py --work DIR --glyforge PROGRAM [--emulator ARG ...] [--windows]

Natively the texts are checked in a UTF-8 locale (UTF-8 output) and in the C
locale (code page 932 bytes); under Wine standard output is a pipe, so the
code page 932 bytes with CR LF line ends.
"""
import argparse
import os
import shutil
import stat
import subprocess
import sys

BANNER = ["GLYFORGE.EXE", "Copyright (C) 2026 The Vornel developers"]
USAGE = "Usage: GLYFORGE filename"
NO_INPUT = "入力ファイルを開けません."
NOT_BITMAP = "入力ファイルはビットマップではありません."
NO_EXTENSION = "拡張子の付け替えが出来ません."
NO_OUTPUT = "出力ファイルを開けません."
WRITTEN = "書き出しに成功しました."
CANNOT_CONVERT = "この形式のビットマップは変換できません."


def bitmap(compression=0):
    """A 4x2 24-bit bitmap of the plain kind."""
    pixels = bytes(range(24))
    header = (b"BM" + (54 + 24).to_bytes(4, "little") + bytes(4) + (54).to_bytes(4, "little")
              + (40).to_bytes(4, "little") + (4).to_bytes(4, "little") + (2).to_bytes(4, "little")
              + (1).to_bytes(2, "little") + (24).to_bytes(2, "little")
              + compression.to_bytes(4, "little") + (24).to_bytes(4, "little") + bytes(16))
    return header + pixels


def progress(bmp, ico):
    return [f"{bmp} -> {ico} ", ""]


JAPANESE_64 = "ア" * 30 + ".BMP"  # 64 bytes in code page 932 (94 in UTF-8)
JAPANESE_66 = "ア" * 31 + ".BMP"

# (name, files before, arguments, lines after the banner, status, files after)
CASES = [
    ("no argument", {}, [], [USAGE], 1, {}),
    ("two arguments", {"A.BMP": bitmap()}, ["A.BMP", "A.BMP"], [USAGE], 1, {"A.BMP"}),
    ("missing input", {}, ["NONE.BMP"], [NO_INPUT], 1, {}),
    ("text named .BMP", {"X.BMP": b"text"}, ["X.BMP"], [NOT_BITMAP], 1, {"X.BMP"}),
    ("bitmap named .TXT", {"X.TXT": bitmap()}, ["X.TXT"], [NOT_BITMAP], 1, {"X.TXT"}),
    ("no extension", {"LOGO": bitmap()}, ["LOGO"], [NO_EXTENSION], 1, {"LOGO"}),
    ("compressed as JPEG", {"J.BMP": bitmap(4)}, ["J.BMP"], [CANNOT_CONVERT], 1, {"J.BMP"}),
    ("converted", {"logo.bmp": bitmap()}, ["logo.bmp"],
     progress("logo.bmp", "logo.ICO") + [WRITTEN], 0, {"logo.bmp", "logo.ICO"}),
    ("writable icon replaced", {"R.BMP": bitmap(), "R.ICO": b"old"}, ["R.BMP"],
     progress("R.BMP", "R.ICO") + [WRITTEN], 0, {"R.BMP", "R.ICO"}),
    ("read-only icon kept", {"K.BMP": bitmap(), "K.ICO": b"old"}, ["K.BMP"], [NO_OUTPUT], 1,
     {"K.BMP", "K.ICO"}),
    ("Japanese name of 64 bytes", {JAPANESE_64: bitmap()}, [JAPANESE_64],
     progress(JAPANESE_64, JAPANESE_64[:-4] + ".ICO") + [WRITTEN], 0,
     {JAPANESE_64, JAPANESE_64[:-4] + ".ICO"}),
    ("Japanese name of 66 bytes", {JAPANESE_66: bitmap()}, [JAPANESE_66], [NO_EXTENSION], 1,
     {JAPANESE_66}),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--work", required=True)
    ap.add_argument("--glyforge", required=True)
    ap.add_argument("--emulator", action="append", default=[])
    ap.add_argument("--windows", action="store_true")
    args = ap.parse_args()

    # (locale, encoding of the texts, line end)
    if args.windows:
        runs = [(None, "cp932", "\r\n")]
    else:
        runs = [("C.UTF-8", "utf-8", "\n"), ("C", "cp932", "\n")]
    failures = 0
    for locale, encoding, eol in runs:
        for name, before, argv, lines, status, after in CASES:
            # Natively in the C locale a UTF-8 name is taken as its bytes.
            if locale == "C" and name.startswith("Japanese"):
                continue
            work = os.path.join(args.work, locale or "windows")
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
            for fname, content in before.items():
                with open(os.path.join(work, fname), "wb") as f:
                    f.write(content)
                if name.startswith("read-only") and fname.endswith(".ICO"):
                    os.chmod(os.path.join(work, fname), stat.S_IRUSR | stat.S_IRGRP)
            env = dict(os.environ)
            if locale:
                env.update(LC_ALL=locale, LANG=locale)
            r = subprocess.run([*args.emulator, args.glyforge, *argv], cwd=work, env=env,
                               capture_output=True)
            want = "".join(line + eol for line in BANNER + lines).encode(encoding)
            found = set(os.listdir(work))
            problems = []
            if r.stdout != want:
                problems.append(f"standard output\n    {r.stdout!r}\n  wanted\n    {want!r}")
            if r.stderr:
                problems.append(f"standard error {r.stderr!r}")
            if r.returncode != status:
                problems.append(f"status {r.returncode}, wanted {status}")
            if found != set(after):
                problems.append(f"files {sorted(found)}, wanted {sorted(after)}")
            if "K.ICO" in after and open(os.path.join(work, "K.ICO"), "rb").read() != b"old":
                problems.append("the read-only icon changed")
            if "R.ICO" in after and open(os.path.join(work, "R.ICO"), "rb").read() == b"old":
                problems.append("the writable icon was not replaced")
            for p in problems:
                print(f"FAIL {name} ({locale or 'windows'}): {p}")
            failures += bool(problems)
            shutil.rmtree(work, ignore_errors=True)
    print(f"{failures} failing cases")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
