#!/usr/bin/env python3
"""Packages one build twice, into two folders, and fails unless both give the
same archive and checksum file, byte for byte. Between the two the inputs get
other file times and permissions, and the packing another time zone and
umask: none of that may reach the archive. The entries must carry the
commit's time, or SOURCE_DATE_EPOCH's when set.

    check_reproducible.py CONFIG OUT
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import time
import zipfile
from pathlib import Path

MAKE_PACKAGE = Path(__file__).resolve().parents[2] / "scripts" / "make-package"
# A SOURCE_DATE_EPOCH that is no commit's time here.
EPOCH = 1600000000
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def package(config, out, inputs_time, mode, tz, umask, epoch=None):
    """Packs copies of the configuration's files, with the given file times
    and permissions, into OUT/dist; returns the archive's path."""
    if out.exists():
        shutil.rmtree(out)
    inputs = out / "inputs"
    inputs.mkdir(parents=True)
    files = []
    for item in config["files"]:
        # A path, or [a path, its name in the archive]
        source, inside = (item, None) if isinstance(item, str) else item
        copy = inputs / (inside or Path(source).name)
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, copy)
        copy.chmod(mode)
        os.utime(copy, (inputs_time, inputs_time))
        files.append(str(copy) if inside is None else [str(copy), inside])
    own = out / "package.json"
    own.write_text(json.dumps(config | {"files": files}), "utf-8")
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"} | {"TZ": tz}
    if epoch is not None:
        env["SOURCE_DATE_EPOCH"] = str(epoch)
    subprocess.run([sys.executable, str(MAKE_PACKAGE), "--config", str(own), "--dist",
                    str(out / "dist"), "--unsigned"],
                   check=True, env=env, stdout=subprocess.DEVNULL, preexec_fn=lambda: os.umask(umask))
    return out / "dist" / f"{config['name']}.zip"


def entries(archive):
    with zipfile.ZipFile(archive) as z:
        return [(i.filename, i.date_time, oct(i.external_attr >> 16), i.external_attr & 0xFF,
                 i.CRC) for i in z.infolist()]


def zip_time(epoch):
    """The time a zip entry shows for `epoch`: UTC, whole even seconds."""
    t = time.gmtime(epoch)[:6]
    return t[:5] + (t[5] - t[5] % 2,)


def commit_time(source):
    try:
        out = subprocess.run(["git", "-C", source, "log", "-1", "--format=%ct"], check=True,
                             capture_output=True, text=True).stdout
        return int(out)
    except (OSError, subprocess.CalledProcessError, ValueError):
        return 315532800


def main(config, out):
    config = json.loads(Path(config).read_text("utf-8"))
    out = Path(out)
    first = package(config, out / "first", 1000000000, 0o644, "UTC", 0o022)
    second = package(config, out / "second", 2000000000, 0o600, "Asia/Tokyo", 0o077)
    for archive in (first, second):
        print(f"{hashlib.sha256(archive.read_bytes()).hexdigest()}  {archive}")
    same = first.read_bytes() == second.read_bytes()
    check(same, "two packagings of one build differ")
    if not same:
        for a, b in zip(entries(first), entries(second)):
            if a != b:
                print(f"  {a}\n  {b}")
    check((first.parent / "SHA256SUMS").read_bytes() == (second.parent / "SHA256SUMS").read_bytes(),
          "the two SHA256SUMS differ")

    listed = entries(first)
    names = [e[0] for e in listed]
    check(names == sorted(names), f"the entries are not in the order of their names: {names}")
    stamp = zip_time(commit_time(config["source"]))
    for name, date_time, _, _, _ in listed:
        check(date_time == stamp, f"{name} is dated {date_time}, not at the commit's time {stamp}")

    # SOURCE_DATE_EPOCH, when set, dates the entries instead.
    dated = package(config, out / "dated", 1000000000, 0o644, "UTC", 0o022, EPOCH)
    for name, date_time, _, _, _ in entries(dated):
        check(date_time == zip_time(EPOCH),
              f"{name} is dated {date_time} under SOURCE_DATE_EPOCH={EPOCH}")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
