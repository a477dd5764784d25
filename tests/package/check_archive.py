#!/usr/bin/env python3
"""Makes the release archive as the package step does (unsigned), checks what
it holds and unpacks it into a fresh folder for the tests that run the
packaged programs.

    check_archive.py BUILD NAME VORNEL.EXE GLYFORGE.EXE GLYFORGE.COM OUT
"""
import re
import shutil
import stat
import subprocess
import sys
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
# Every key of the menu file, which the guide must explain.
KEYS = ["Title", "Width", "Height", "Color", "Image", "ImageLeft", "ImageTop", "HideBar", "Icon",
        "FontName", "FontSize", "FontCharset", "FontStyle", "NoEdit",
        "Left", "Top", "TabOrder", "Caption", "Command", "Param", "Visible", "Show", "Exit",
        "MsgFlag", "MsgText", "Hint"]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def main(build, name, vornel, glyforge, dos_glyforge, out):
    build, out = Path(build), Path(out)
    if out.exists():
        shutil.rmtree(out)
    dist = out / "dist"
    subprocess.run([sys.executable, str(SOURCE / "scripts" / "make-package"),
                    "--config", str(build / "package" / "package.json"), "--dist", str(dist),
                    "--unsigned"],
                   check=True, stdout=subprocess.DEVNULL)
    archive = dist / f"{name}.zip"
    check(archive.is_file(), f"no {archive.name}")
    with zipfile.ZipFile(archive) as z:
        entries = {i.filename: i for i in z.infolist()}
        print(f"{archive.name}:")
        for i in z.infolist():
            print(f"  {i.file_size:>9}  {i.filename}")
        expected = {f"{name}/{f}" for f in ("Vornel.exe", "GLYFORGE.EXE", "Vornel.dat", "vornel.html",
                                            "vornel.en.html", "dos/GLYFORGE.COM")}
        check(set(entries) == expected, f"entries {sorted(entries)}")
        read = lambda f: z.read(f"{name}/{f}")  # noqa: E731
        check(read("Vornel.exe") == Path(vornel).read_bytes(), "Vornel.exe is not the build's")
        check(read("GLYFORGE.EXE") == Path(glyforge).read_bytes(), "GLYFORGE.EXE is not the build's")
        # The DOS program in its own folder, never beside the Windows one.
        check(read("dos/GLYFORGE.COM") == Path(dos_glyforge).read_bytes(),
              "dos/GLYFORGE.COM is not the DOS build's")

        # The starter menu: its source without the comments, in UTF-8 with a
        # byte-order mark and CR LF, writable.
        menu = read("Vornel.dat")
        source = (SOURCE / "package" / "Vornel.ini").read_text("utf-8").splitlines()
        made = b"\xef\xbb\xbf" + "".join(l + "\r\n" for l in source if not l.startswith(";")).encode()
        check(menu == made, "Vornel.dat is not the starter menu in UTF-8 with a BOM and CR LF")
        info = entries.get(f"{name}/Vornel.dat")
        if info:
            check(info.external_attr >> 16 & stat.S_IWUSR, "Vornel.dat is packed without write permission")
            check(not info.external_attr & 1, "Vornel.dat carries the read-only attribute")

        # The guide: its character set declared where browsers look for it.
        guide = read("vornel.html")
        text = guide.decode("utf-8")
        check(re.search(rb'<meta[^>]+charset=["\']?utf-8', guide[:1024], re.I) is not None,
              "vornel.html declares no charset in its first 1024 bytes")
        check('lang="ja"' in text, "vornel.html is not marked as Japanese")
        for key in KEYS:
            check(f"<code>{key}</code>" in text, f"the guide does not explain the key {key}")
        for needed in ("お読み下さい", "NoEdit=1", "GLYFORGE", ".\\", "Vornel.dat", "autorun.inf",
                       "Joliet", "各ﾎﾞﾀﾝの設定 ...", "書き込みできる",
                       # the encodings, the menus per language, other scripts' fonts,
                       # the download's mark
                       "UTF-8 (BOM 付き)", "UTF-16 LE", "Vornel.en.dat", "FontCharset=1",
                       "ブロックの解除",
                       # checking the download, signing
                       "SHA256SUMS", "certutil -hashfile", "VORNEL_SIGN_PKCS12"):
            check(needed in text, f"the guide does not mention {needed!r}")

        # The English guide beside it, the guide's own source, marked as English.
        english = read("vornel.en.html")
        check(english == (SOURCE / "package" / "vornel.en.html").read_bytes(),
              "vornel.en.html is not the English guide's source")
        check(re.search(rb'<meta[^>]+charset=["\']?utf-8', english[:1024], re.I) is not None,
              "vornel.en.html declares no charset in its first 1024 bytes")
        text = english.decode("utf-8")
        check('lang="en"' in text, "vornel.en.html is not marked as English")
        for key in KEYS:
            check(f"<code>{key}</code>" in text, f"the English guide does not explain the key {key}")
        for needed in ("NoEdit=1", "GLYFORGE", "UTF-8 with BOM", "Vornel.en.dat", "Unblock",
                       "SHA256SUMS", "vornel.html"):
            check(needed in text, f"the English guide does not mention {needed!r}")

        # A fresh folder, as an author unpacks the download.
        z.extractall(out / "unpacked")
    folder = out / "unpacked" / name
    check((folder / "Vornel.dat").stat().st_mode & stat.S_IWUSR, "unpacked Vornel.dat not writable")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
