#!/usr/bin/env python3
"""Runs the converter program itself: exact bytes on standard output, nothing
on standard error, the exit status, and which files exist afterwards.

  cli_test.py --work DIR --glyforge PROGRAM [--emulator ARG ...] [--windows]

Natively the texts are checked in a UTF-8 locale (UTF-8 output) and in the C
locale (code page 932 bytes); under Wine standard output is a pipe, so the
code page 932 bytes with CR LF line ends. Names that code page 932 cannot hold
convert all the same: a UTF-8 output shows them whole, a code page 932 output
keeps its messages and writes each such character as <U+XXXX> (a byte that is
no character as <0xNN>), never a look-alike such as "?" or "\\" for "¥".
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


def names(bmp, cp932_line):
    """The names line: as typed in a UTF-8 output, as given in a code page 932 one."""
    return (f"{bmp} -> {bmp[:-4]}.ICO ", cp932_line)


JAPANESE_64 = "ア" * 30 + ".BMP"  # 64 bytes in code page 932 (94 in UTF-8)
JAPANESE_66 = "ア" * 31 + ".BMP"
# Outside code page 932 a character counts 2 bytes too, not its escape's 8.
KOREAN_64 = "그" * 30 + ".BMP"
KOREAN_66 = "그" * 31 + ".BMP"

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
    ("Korean name of 64 bytes", {KOREAN_64: bitmap()}, [KOREAN_64],
     [names(KOREAN_64, "<U+ADF8>" * 30 + ".BMP -> " + "<U+ADF8>" * 30 + ".ICO "), "", WRITTEN], 0,
     {KOREAN_64, KOREAN_64[:-4] + ".ICO"}),
    ("Korean name of 66 bytes", {KOREAN_66: bitmap()}, [KOREAN_66], [NO_EXTENSION], 1,
     {KOREAN_66}),
]
for bmp, cp932_line in [
        ("café✓.bmp", "caf<U+00E9><U+2713>.bmp -> caf<U+00E9><U+2713>.ICO "),
        ("그림.bmp", "<U+ADF8><U+B9BC>.bmp -> <U+ADF8><U+B9BC>.ICO "),
        ("a¥b.bmp", "a<U+00A5>b.bmp -> a<U+00A5>b.ICO "),
        ("ロゴ✓.bmp", "ロゴ<U+2713>.bmp -> ロゴ<U+2713>.ICO ")]:
    CASES.append((f"{bmp} outside code page 932", {bmp: bitmap()}, [bmp],
                  [names(bmp, cp932_line), "", WRITTEN], 0, {bmp, bmp[:-4] + ".ICO"}))
# Natively a name is bytes: a byte that begins no character of the output's
# encoding is escaped, and in the C locale code page 932 bytes stay as they are.
CASES += [
    ("byte that is no character", {b"x\xffy.bmp": bitmap()}, [b"x\xffy.bmp"],
     [("x<0xFF>y.bmp -> x<0xFF>y.ICO ", "x<0xFF>y.bmp -> x<0xFF>y.ICO "), "", WRITTEN], 0,
     {b"x\xffy.bmp", b"x\xffy.ICO"}),
    ("code page 932 bytes", {b"\x83\x8d\x83\x53.bmp": bitmap()}, [b"\x83\x8d\x83\x53.bmp"],
     [("<0x83><0x8D><0x83>S.bmp -> <0x83><0x8D><0x83>S.ICO ", "ロゴ.bmp -> ロゴ.ICO "), "",
      WRITTEN], 0, {b"\x83\x8d\x83\x53.bmp", b"\x83\x8d\x83\x53.ICO"}),
]


def encode(line, encoding):
    """A line is text, or a names line: (for a UTF-8 output, for a code page 932 one)."""
    if isinstance(line, tuple):
        line = line[0] if encoding == "utf-8" else line[1]
    return line.encode(encoding)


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
            if locale == "C" and any(isinstance(a, str) and not a.isascii() for a in argv):
                continue
            # Wine takes names as characters, never as bytes of no character.
            if args.windows and any(isinstance(a, bytes) for a in argv):
                continue
            work = os.path.join(args.work, locale or "windows")
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
            for fname, content in before.items():
                with open(os.path.join(os.fsencode(work), os.fsencode(fname)), "wb") as f:
                    f.write(content)
                if name.startswith("read-only") and fname.endswith(".ICO"):
                    os.chmod(os.path.join(work, fname), stat.S_IRUSR | stat.S_IRGRP)
            env = dict(os.environ)
            if locale:
                env.update(LC_ALL=locale, LANG=locale)
            r = subprocess.run([*args.emulator, args.glyforge, *argv], cwd=work, env=env,
                               capture_output=True)
            want = b"".join(encode(line, encoding) + eol.encode() for line in BANNER + lines)
            found = set(map(os.fsencode, os.listdir(work)))
            after = set(map(os.fsencode, after))
            problems = []
            if r.stdout != want:
                problems.append(f"standard output\n    {r.stdout!r}\n  wanted\n    {want!r}")
            if r.stderr:
                problems.append(f"standard error {r.stderr!r}")
            if r.returncode != status:
                problems.append(f"status {r.returncode}, wanted {status}")
            if found != after:
                problems.append(f"files {sorted(map(os.fsdecode, found))}, "
                                f"wanted {sorted(map(os.fsdecode, after))}")
            if b"K.ICO" in after and open(os.path.join(work, "K.ICO"), "rb").read() != b"old":
                problems.append("the read-only icon changed")
            if b"R.ICO" in after and open(os.path.join(work, "R.ICO"), "rb").read() == b"old":
                problems.append("the writable icon was not replaced")
            for p in problems:
                print(f"FAIL {name} ({locale or 'windows'}): {p}")
            failures += bool(problems)
            shutil.rmtree(work, ignore_errors=True)
    print(f"{failures} failing cases")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
