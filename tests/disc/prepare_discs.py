#!/usr/bin/env python3
"""Makes the demo disc's images and presents them to Wine as disc drives.

    prepare_discs.py VORNEL.EXE OUT CDROMS        make, check, extract, mount
    prepare_discs.py --unmount CDROMS             take the discs out again

Two discs, both the demo disc as demo/stage lays it out with Vornel.exe: R:
the finished one, whose menu files (Vornel.dat and the English users'
Vornel.en.dat) set NoEdit=1, and S: the same without it.
Each image is read back with isoinfo (label, every name and size against the
folder it came from), extracted with its files read-only, and put in the
CD-ROM drives R: and S: of the prefix that scripts/wine-run makes for
WINE_RUN_CDROMS=CDROMS: CDROMS/r and CDROMS/s are linked to the extracted
discs."""
import filecmp
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import isoread  # noqa: E402

SOURCE = Path(__file__).resolve().parents[2]
DRIVES = {"r": "finished", "s": "editable"}


def fail(what):
    print("FAIL:", what)
    sys.exit(1)


def unmount(cdroms):
    for letter in DRIVES:
        folder = Path(cdroms) / letter
        if folder.is_symlink():
            folder.unlink()
        folder.mkdir(parents=True, exist_ok=True)


def same_tree(a, b):
    cmp = filecmp.dircmp(a, b)
    if cmp.left_only or cmp.right_only or cmp.diff_files or cmp.funny_files:
        return False
    (match, mismatch, errors) = filecmp.cmpfiles(a, b, cmp.common_files, shallow=False)
    return not mismatch and not errors and all(same_tree(a / d, b / d) for d in cmp.common_dirs)


def make_disc(name, vornel, out, no_edit):
    folder = out / f"{name}-folder"
    subprocess.run([str(SOURCE / "demo" / "stage"), str(folder)], check=True)
    shutil.copy(vornel, folder / "Vornel.exe")
    if no_edit:
        for menu in (folder / "Vornel.dat", folder / "Vornel.en.dat"):
            made = menu.read_bytes().replace(b"[Form]\r\n", b"[Form]\r\nNoEdit=1\r\n", 1)
            if b"NoEdit=1" not in made:
                fail(f"{menu.name} has no [Form] line to put NoEdit=1 under")
            menu.write_bytes(made)
    image = out / f"{name}.iso"
    r = subprocess.run([str(SOURCE / "scripts" / "make-disc"), str(folder), str(image), "VORNEL_DEMO"],
                       capture_output=True, text=True)
    if r.returncode != 0:
        fail(f"make-disc {name}: {r.stderr}")
    # Every menu file that leaves editing on is named, the English one too.
    warned = sorted(re.findall(r"warning: (\S+) does not set NoEdit=1", r.stderr))
    if warned != ([] if no_edit else ["Vornel.dat", "Vornel.en.dat"]):
        fail(f"make-disc {name}: NoEdit warnings for {warned}: {r.stderr!r}")

    # Read back by a tool that did not write it.
    label = isoread.volume_id(image)
    listed, expected = isoread.listing(image), isoread.tree(folder)
    print(f"{name}: {image.stat().st_size} bytes, label {label!r}, {len(listed)} files:")
    for path, size in sorted(listed.items()):
        print(f"  {size:>9}  {path}")
    if label != "VORNEL_DEMO":
        fail(f"{name}: label {label!r}")
    if listed != expected:
        fail(f"{name}: isoinfo lists {listed}, the folder holds {expected}")

    extracted = out / name
    r = subprocess.run(["xorriso", "-osirrox", "on", "-indev", str(image), "-extract", "/",
                        str(extracted)], capture_output=True, text=True)
    if r.returncode != 0:
        fail(f"extract {name}: {r.stderr}")
    if not same_tree(folder, extracted):
        fail(f"{name}: the extracted disc differs from its folder")
    writable = [p for p in extracted.rglob("*") if p.is_file() and os.stat(p).st_mode & 0o222]
    if writable:
        fail(f"{name}: files with write permission on the disc: {writable}")
    return extracted


def main(argv):
    if argv[:1] == ["--unmount"]:
        unmount(argv[1])
        return 0
    missing = isoread.tools_missing()
    if missing:
        print(f"SKIP: {', '.join(missing)} not installed (scripts/setup installs them)")
        return isoread.SKIP
    vornel, out, cdroms = Path(argv[0]), Path(argv[1]), Path(argv[2])
    if out.exists():
        subprocess.run(["chmod", "-R", "u+w", str(out)], check=True)
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for letter, name in DRIVES.items():
        extracted = make_disc(name, vornel, out, no_edit=name == "finished")
        folder = cdroms / letter
        if folder.is_symlink():
            folder.unlink()
        elif folder.exists():
            folder.rmdir()
        folder.parent.mkdir(parents=True, exist_ok=True)
        folder.symlink_to(extracted.resolve())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
