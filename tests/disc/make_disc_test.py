#!/usr/bin/env python3
"""scripts/make-disc: refuses a folder without a launcher and its menu file,
warns about a menu file that leaves editing on, keeps Japanese names and the
label, and writes no image when it refuses."""
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import isoread  # noqa: E402

MAKE_DISC = Path(__file__).resolve().parents[2] / "scripts" / "make-disc"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(folder, image, *label):
    r = subprocess.run([sys.executable, str(MAKE_DISC), str(folder), str(image), *label],
                       capture_output=True)
    return r.returncode, r.stderr.decode("utf-8", "replace")


def make_folder(root, files):
    root.mkdir(parents=True)
    for name, data in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_bytes(data)
    return root


EXE = b"MZ" + b"\0" * 62
MENU = "[Form]\r\nTitle=ﾃｽﾄ\r\nNoEdit=1\r\n".encode("cp932")

# Folders that are no disc: (name, files). Nothing may be written for them.
REFUSED = [
    ("Empty", {}),
    ("ProgramWithoutMenu", {"Vornel.exe": EXE, "docs/a.txt": b"a"}),
    ("MenuWithoutProgram", {"Vornel.dat": MENU}),
    ("OtherNamesMenu", {"Vornel.exe": EXE, "MENU.dat": MENU}),
    ("LauncherOnlyInASubfolder", {"sub/Vornel.exe": EXE, "sub/Vornel.dat": MENU}),
]

# Menu files and whether make-disc warns that the editors would open.
NOEDIT = [
    ("NoEditOne", b"[Form]\r\nNoEdit=1\r\n", False),
    ("NoEditHex", b"[form]\r\n  noedit = $1\r\n", False),
    ("NoEditCStyleHex", b"[Form]\nNoEdit=0x1\n", False),
    ("NoEditQuoted", b"[Form]\rNoEdit=\"1\"\r", False),
    ("NoEditAbsent", b"[Form]\r\nTitle=x\r\n", True),
    ("NoEditZero", b"[Form]\r\nNoEdit=0\r\n", True),
    ("NoEditTwo", b"[Form]\r\nNoEdit=2\r\n", True),
    ("NoEditYes", b"[Form]\r\nNoEdit=yes\r\n", True),
    ("NoEditInAButtonSection", b"[B1]\r\nNoEdit=1\r\n", True),
    ("FirstKeyCounts", b"[Form]\r\nNoEdit=0\r\nNoEdit=1\r\n", True),
    ("CommentedOut", b"[Form]\r\n;NoEdit=1\r\n", True),
    ("EmptyMenuFile", b"", True),
]


def main():
    missing = isoread.tools_missing()
    if missing:
        print(f"SKIP: {', '.join(missing)} not installed (scripts/setup installs them)")
        return isoread.SKIP
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        for name, files in REFUSED:
            folder = make_folder(tmp / name, files)
            image = tmp / f"{name}.iso"
            status, err = run(folder, image)
            check(status == 1, f"{name}: exit status {status}, expected 1")
            check("no launcher" in err and "no image written" in err, f"{name}: message {err!r}")
            check(not any(p.suffix in (".iso", ".part") for p in tmp.iterdir()),
                  f"{name}: a file was written")
        status, err = run(tmp / "missing", tmp / "m.iso")
        check(status == 1 and "not a folder" in err, f"MissingFolder: {status} {err!r}")

        for name, menu, warns in NOEDIT:
            folder = make_folder(tmp / name, {"VORNEL.EXE": EXE, "vornel.DAT": menu})
            image = tmp / f"{name}.iso"
            status, err = run(folder, image)
            check(status == 0 and image.is_file(), f"{name}: no image ({status} {err!r})")
            check(("NoEdit=1" in err) == warns,
                  f"{name}: {'no warning' if warns else 'a warning'}: {err!r}")

        # Japanese names and label survive; sizes and every file are there.
        files = {"Vornel.exe": EXE, "Vornel.dat": MENU, "docs/はじめに.txt": b"hello",
                 "資料/説明書 (最新).html": b"<html></html>" * 300, "pictures/back.bmp": b"B" * 5000}
        folder = make_folder(tmp / "Japanese", files)
        image = tmp / "japanese.iso"
        status, err = run(folder, image, "製品ディスク")
        check(status == 0 and err == "", f"Japanese: {status} {err!r}")
        check(isoread.volume_id(image) == "製品ディスク", f"label {isoread.volume_id(image)!r}")
        check(isoread.joliet_names(image) == sorted("/" + n for n in files),
              f"Joliet names {isoread.joliet_names(image)}")
        sizes = isoread.listing(image)
        check(sizes.get("/Vornel.exe") == len(EXE) and sizes.get("/pictures/back.bmp") == 5000,
              f"isoinfo sizes {sizes}")
        check(len(sizes) == len(files), f"isoinfo lists {len(sizes)} files, not {len(files)}")

        status, err = run(folder, tmp / "d.iso")
        check(status == 0 and isoread.volume_id(tmp / "d.iso") == "VORNEL",
              f"default label {isoread.volume_id(tmp / 'd.iso')!r}")
        status, err = run(folder, tmp / "long.iso", "A" * 17)
        check(status == 1 and not (tmp / "long.iso").exists(), f"long label: {status} {err!r}")
        status, err = run(folder, folder / "inside.iso")
        check(status == 1 and not (folder / "inside.iso").exists(), f"image inside: {err!r}")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
