#!/usr/bin/env python3
"""Holds the DOS program to the host's own GLYFORGE, case by case, in DOSBox.

  dos_test.py --group GROUP --work DIR --dos GLYFORGE.COM --reference glyforge

Each case is a folder of files and a command line. The host's program runs
it natively (in the C locale, so that it prints the code page 932 bytes), and
the DOS program runs every case of the group in one DOSBox start. For each case
the two must print the same bytes (CR LF on DOS), end with the same status and
leave the same files with the same bytes. Names that DOS cannot form as they
stand are the exception: the DOS program refuses them as files it cannot open,
and writes nothing, where the host's program may go on.
"""
import argparse
import collections
import hashlib
import os
import shutil
import stat
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "converter"))

import corpus  # noqa: E402
import dosbox  # noqa: E402

BANNER = ["GLYFORGE.EXE", "Copyright (C) 2026 The Vornel developers"]
NO_INPUT = "入力ファイルを開けません."
NOT_BITMAP = "入力ファイルはビットマップではありません."
NO_EXTENSION = "拡張子の付け替えが出来ません."
# What the batch itself leaves in a case's folder.
BATCH_FILES = {"OUT.TXT", "RC.TXT"}


class Case:
    def __init__(self, name, files, args, host_args=None, dos_refuses=None, read_only=(),
                 on_cd=False):
        self.name = name
        self.files = {(k.encode("cp932") if isinstance(k, str) else k): v
                      for k, v in files.items()}
        self.args = [a.encode("cp932") if isinstance(a, str) else a for a in args]
        # On the host "/" separates folders where DOS has "\".
        self.host_args = ([a.replace(b"\\", b"/") for a in self.args] if host_args is None
                          else host_args)
        # For a name DOS cannot form: the message the DOS program gives instead.
        self.dos_refuses = dos_refuses
        self.read_only = [r.encode() for r in read_only]
        # DOSBox reports no file as read-only, and as root creates over one:
        # there the files lie on a CD-ROM drive, which refuses every write.
        self.on_cd = on_cd


def plain():
    return corpus.bitmap(4, 2, 24)


def cli_cases():
    b = plain()
    return [
        Case("no argument", {}, []),
        Case("two arguments", {"A.BMP": b}, ["A.BMP", "A.BMP"]),
        Case("missing input", {}, ["NONE.BMP"]),
        Case("text named .BMP", {"X.BMP": b"text"}, ["X.BMP"]),
        Case("bitmap named .TXT", {"X.TXT": b}, ["X.TXT"]),
        Case("no extension", {"LOGO": b}, ["LOGO"]),
        Case("extension .BM", {"LOGO.BM": b}, ["LOGO.BM"]),
        Case("compressed as JPEG", {"J.BMP": corpus.bitmap(4, 2, 24, compression=4)}, ["J.BMP"]),
        Case("lower case", {"logo.bmp": b}, ["logo.bmp"]),
        Case("five bytes", {"A.BMP": b}, ["A.BMP"]),
        Case("quoted", {"Q.BMP": b}, ['"Q.BMP"'], host_args=[b"Q.BMP"]),
        Case("in a folder", {"OLD/LOGO.BMP": b}, ["OLD\\LOGO.BMP"]),
        Case("dot only in the folder", {"OLD.DIR/LOGO": b}, ["OLD.DIR\\LOGO"]),
        Case("writable icon replaced", {"R.BMP": b, "R.ICO": b"old"}, ["R.BMP"]),
        Case("read-only icon kept", {"K.BMP": b, "K.ICO": b"old"}, ["K.BMP"],
             read_only=["K.ICO"], on_cd=True),
        # DOSBox opens no host file whose name holds bytes from 80h, so a
        # Japanese name is seen here only by the name rules and the messages.
        Case("Japanese 8.3 name of no file", {}, ["ロゴ画像.BMP"]),
        # Names DOS cannot form: it would cut them to 8.3 and open another file.
        Case("base of nine", {"LONGNAME.BMP": b}, ["LONGNAME1.BMP"], dos_refuses=NO_INPUT),
        Case("extension of four", {"LOGO.BMP": b}, ["LOGO.BMPX"], dos_refuses=NO_INPUT),
        Case("name of only an extension", {".BMP": b}, [".BMP"], dos_refuses=NO_INPUT),
        Case("two dots", {"A.B.BMP": b}, ["A.B.BMP"], dos_refuses=NO_INPUT),
        Case("Japanese name of nine bytes", {"ロゴ画像X.BMP": b}, ["ロゴ画像X.BMP"],
             dos_refuses=NO_INPUT),
        # Devices: DOS opens CON or NUL whatever the extension; reading the
        # console would wait for the keyboard.
        Case("the console", {}, ["CON.BMP"]),
        Case("the null device", {}, ["NUL.BMP"]),
        Case("the console without extension", {}, ["CON"]),
    ]


def numbered(group, cases):
    return [Case(f"{group}: {name}", {"IN.BMP": data}, ["IN.BMP"]) for name, data in cases]


def reader_cases():
    """The bitmaps of the readers' tests: written by ImageMagick, Pillow and netpbm."""
    import readers_test
    cases = []
    scratch = os.path.abspath("readers-scratch")
    os.makedirs(scratch, exist_ok=True)
    here = os.getcwd()
    os.chdir(scratch)
    try:
        for group, (write, forms) in readers_test.GROUPS.items():
            for depth in forms:
                for w, h in readers_test.SIZES:
                    name = f"{group}-{depth}-{w}x{h}.bmp"
                    write(readers_test.source_image(depth, w, h), depth, name)
                    with open(name, "rb") as f:
                        cases.append((f"{group} {depth} bits {w}x{h}", f.read()))
    finally:
        os.chdir(here)
        shutil.rmtree(scratch, ignore_errors=True)
    return numbered("readers", cases)


def large_cases():
    # 64 MiB of pixels, bottom-up as stored, and 8 MiB stored top-down in
    # rows wider than the DOS program's copy block, which go one at a time.
    width = 8192
    big = corpus.bitmap(width, 2731, 24, data=b"")
    big_rows = corpus.row_bytes(width, 24) * 2731
    # Run-length data that fills the DOS program's heap most: its largest
    # copy block and the decoder's blocks at once.
    side = 512
    runs = b"".join(bytes([255, y % 256, 255, (y + 1) % 256, 2, 7, 0, 0])
                    for y in range(side)) + bytes([0, 1])
    return [("64 MiB of 24-bit pixels", big, big_rows),
            ("8 MiB top-down", corpus.bitmap(12000, -233, 24, data=b""), 36000 * 233),
            ("RLE8 of 512x512", corpus.rle(side, side, 8, runs), 0)]


def kind_cases():
    """Every kind of bitmap, and the converter's fuzzing seeds."""
    seeds = os.path.join(HERE, "..", "converter", "fuzz-seeds")
    cases = list(corpus.kinds())
    for name in sorted(os.listdir(seeds)):
        with open(os.path.join(seeds, name), "rb") as f:
            cases.append((f"seed {name}", f.read()))
    return numbered("kinds", cases)


GROUPS = {
    "cli": cli_cases,
    "kinds": kind_cases,
    "hostile": lambda: numbered("hostile", corpus.hostile()),
    "readers": reader_cases,
    "large": None,
}


def write_case(folder, case, extra_bytes=0):
    os.makedirs(folder, exist_ok=True)
    for name, data in case.files.items():
        path = os.path.join(os.fsencode(folder), name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
            if extra_bytes:  # pixels written as a pattern, never held whole
                block = bytes(range(256)) * 4096
                left = extra_bytes
                while left > 0:
                    f.write(block[:left])
                    left -= len(block)
    for name in case.read_only:
        os.chmod(os.path.join(os.fsencode(folder), name), stat.S_IRUSR | stat.S_IRGRP)


def files_of(folder):
    """{upper-case relative name: sha256} of every file, the batch's own left out."""
    found = {}
    root = os.fsencode(folder)
    for base, _, names in os.walk(root):
        for n in names:
            rel = os.path.relpath(os.path.join(base, n), root).replace(b"\\", b"/").upper()
            if rel.decode("cp932", "replace") in BATCH_FILES:
                continue
            h = hashlib.sha256()
            with open(os.path.join(base, n), "rb") as f:
                for chunk in iter(lambda: f.read(1 << 20), b""):
                    h.update(chunk)
            found[rel] = h.hexdigest()
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--group", required=True, choices=GROUPS)
    ap.add_argument("--work", required=True)
    ap.add_argument("--dos", required=True)
    ap.add_argument("--reference", required=True)
    args = ap.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    os.chdir(args.work)
    if args.group == "large":
        cases = []
        sizes = []
        for name, head, extra in large_cases():
            cases.append(Case(f"large: {name}", {"IN.BMP": head}, ["IN.BMP"]))
            sizes.append(extra)
    else:
        cases = GROUPS[args.group]()
        sizes = [0] * len(cases)

    host_root, dos_root = os.path.abspath("host"), os.path.abspath("dos")
    cd_root = os.path.abspath("cd")
    for root in (host_root, dos_root, cd_root):
        os.makedirs(root)
    shutil.copy(args.dos, os.path.join(dos_root, "GLYFORGE.COM"))
    batch = []
    host_results = []
    for i, (case, extra) in enumerate(zip(cases, sizes)):
        folder = f"T{i:04d}"
        write_case(os.path.join(host_root, folder), case, extra)
        os.makedirs(os.path.join(dos_root, folder))
        write_case(os.path.join(cd_root if case.on_cd else dos_root, folder), case, extra)
        env = dict(os.environ, LC_ALL="C", LANG="C")
        r = subprocess.run([args.reference, *case.host_args], cwd=os.path.join(host_root, folder),
                           env=env, capture_output=True, timeout=120)
        host_results.append(r)
        batch.append(f"CD \\{folder}")
        dos_args = ([f"D:\\{folder}\\".encode() + a for a in case.args] if case.on_cd
                    else case.args)
        batch.append(b" ".join([b"C:\\GLYFORGE.COM", *dos_args, b"> OUT.TXT"]))
        batch += dosbox.status_lines("RC.TXT")
    # A case that waits (for the keyboard, say) must not hold the run for long.
    limit = 300 if args.group == "large" else 60
    try:
        seconds = dosbox.run_batch(dos_root, batch, timeout=limit, cdrom=cd_root)
    except subprocess.TimeoutExpired:
        print(f"FAIL DOSBox did not end within {limit} s: a case waits for something")
        seconds = limit

    failures = 0
    statuses = collections.Counter()
    for i, (case, host) in enumerate(zip(cases, host_results)):
        folder = f"T{i:04d}"
        problems = []
        dos_folder = os.path.join(dos_root, folder)
        try:
            status = dosbox.read_status(os.path.join(dos_folder, "RC.TXT"))
            with open(os.path.join(dos_folder, "OUT.TXT"), "rb") as f:
                printed = f.read()
        except (OSError, ValueError) as e:
            print(f"FAIL {case.name}: the DOS program did not finish: {e}")
            failures += 1
            continue
        if case.dos_refuses:
            want = b"".join(line.encode("cp932") + b"\r\n"
                            for line in BANNER + [case.dos_refuses])
            want_status = 1
            want_files = {n.upper(): hashlib.sha256(d).hexdigest() for n, d in case.files.items()}
        else:
            want = host.stdout.replace(b"\n", b"\r\n")
            if any(b"\\" in a for a in case.args):  # the names as DOS spells them
                want = want.replace(b"/", b"\\")
            want_status = host.returncode
            if host.stderr:
                problems.append(f"the host's program wrote to standard error: {host.stderr!r}")
            want_files = files_of(os.path.join(host_root, folder))
        if printed != want:
            problems.append(f"printed\n    {printed!r}\n  the host's program\n    {want!r}")
        if status != want_status:
            problems.append(f"status {status}, the host's program {want_status}")
        dos_files = files_of(os.path.join(cd_root, folder) if case.on_cd else dos_folder)
        if dos_files != want_files:
            differ = sorted(set(dos_files.items()) ^ set(want_files.items()))
            problems.append(f"files differ: {differ}")
        statuses[status] += 1
        for p in problems:
            print(f"FAIL {case.name}: {p}")
        if not problems:
            inputs = {n.upper() for n in case.files}
            outputs = [n.decode("cp932", "replace") for n in dos_files
                       if n.endswith(b".ICO") and n not in inputs]
            print(f"ok   {case.name}: status {status}"
                  + (f", {', '.join(outputs)} the same bytes" if outputs and status == 0 else ""))
        failures += bool(problems)
    print(f"{args.group}: {len(cases)} cases in one DOSBox start of {seconds:.1f} s; "
          f"statuses {dict(sorted(statuses.items()))}; {failures} failing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
