#!/usr/bin/env python3
"""scripts/make-disc: refuses a folder without a launcher and its menu file,
and one whose menu files or autorun.inf name files that are not in it, read
in each file's encoding as the launcher reads them; writes it anyway with
--allow-missing, listing them; always refuses names that the image would not
keep whole; warns about a menu file that leaves editing on; keeps Japanese
names and the label, and writes no image when it refuses."""
import importlib.util
import subprocess
import sys
import tempfile
from importlib.machinery import SourceFileLoader
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import isoread  # noqa: E402

MAKE_DISC = Path(__file__).resolve().parents[2] / "scripts" / "make-disc"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(folder, image, *args):
    r = subprocess.run([sys.executable, str(MAKE_DISC), str(folder), str(image), *args],
                       capture_output=True)
    return r.returncode, r.stderr.decode("utf-8", "replace")


def messages(err):
    """make-disc's lines on stderr without their "make-disc: "."""
    return [line.removeprefix("make-disc: ") for line in err.splitlines()]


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


def ini(*lines):
    return "".join(line + "\r\n" for line in lines)


def shift_jis(text):
    return text.encode("cp932")


def utf8(text):
    return text.encode("utf-8")


def utf8_bom(text):
    return b"\xef\xbb\xbf" + text.encode("utf-8")


def utf16(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


def menu_dat(*lines, encode=shift_jis):
    """A finished menu file: [Form] with NoEdit=1, then the lines (those up to
    the first section header belong to [Form])."""
    return encode(ini("[Form]", "NoEdit=1", *lines))


# What every folder of MISSING holds besides its case's files.
DISC = {"Vornel.exe": EXE, "docs/a.txt": b"a", "docs/ガイド.html": b"g", "docs/Guía.html": b"g",
        "setup/setup.exe": EXE, "pictures/back.bmp": b"BM", "pictures/icon.ico": b"\0\0\1\0",
        "資料/説明.txt": b"s", "ソフト/表.txt": b"h"}
NOT_IN = "is not in the folder"
STRAY = ".\\雉\ufffd侭\\隱ｬ譏\ufffd.txt"  # .\資料\説明.txt in UTF-8, read as Shift-JIS
OUT_OF = "leads out of the folder"
A_FOLDER = "is a folder, not a file"

# Folders whose menu files and autorun.inf name files: (name, files beside
# DISC's, the problems make-disc lists). A case with problems is refused.
MISSING = [
    ("AllFound", {"Vornel.dat": menu_dat(
        "Image=.\\pictures\\back.bmp", "Icon=pictures\\icon.ico",
        "[B1]", "Command=.\\docs\\a.txt", "[B2]", "Command=setup\\setup.exe",
        "[B3]", "Command=.\\docs", "[B4]", "Command=\".\\docs\\a.txt\"",
        "[B5]", "Command=docs\\..\\setup\\setup.exe",
        "[B6]", "Command=docs\\nosuch\\..\\a.txt", "[B7]", "Command=docs/a.txt")}, []),
    ("WrongCaseFound", {"Vornel.dat": menu_dat(
        "Image=.\\PICTURES\\Back.BMP", "Icon=.\\pictures\\ICON.ico",
        "[B1]", "Command=.\\Docs\\A.TXT", "[B2]", "Command=SETUP\\Setup.Exe",
        "[B3]", "Command=.\\docs\\GUÍA.HTML", encode=utf8)}, []),
    # The system's business, or no command at all: nothing of it is looked for.
    ("NotChecked", {"Vornel.dat": menu_dat(
        "[B1]", "Command=nosuch.exe", "[B2]", "Command=C:\\nosuch\\x.exe",
        "[B3]", "Command=D:nosuch.txt", "[B4]", "Command=\\nosuch\\x.exe",
        "[B5]", "Command=\\\\server\\share\\nosuch.exe",
        "[B6]", "Command=http://example.org/nosuch.html",
        "[B7]", "Command=mailto:someone@example.org", "[B8]", "Command=",
        "[B9]", "Command=explorer.exe", "Param=.\\nosuch",
        "[B24]", "Command=.\\docs\\exit.txt")}, []),
    # The other targets, the fallback and the working folder as well; the
    # targets of a button that hides or greys out without them are not needed.
    ("LaunchKeysChecked", {"Vornel.dat": menu_dat(
        "[B1]", "Command=setup\\setup.exe", "Command64=.\\setup\\x64.exe",
        "CommandArm64=setup\\setup.exe", "Fallback=.\\tools\\viewer.exe",
        "Directory=.\\nosuchdir",
        "[B2]", "Command=.\\extra\\later.exe", "Command64=.\\extra\\later64.exe",
        "IfMissing=hide", "Directory=docs",
        "[B3]", "IfMissing=Disable", "Command=.\\gone.exe", "Fallback=.\\gone-viewer.exe",
        "[B4]", "IfMissing=show", "Command=.\\gone.exe", "Fallback=notepad.exe")},
     [f"Vornel.dat [B1] Command64: .\\setup\\x64.exe {NOT_IN}",
      f"Vornel.dat [B1] Fallback: .\\tools\\viewer.exe {NOT_IN}",
      f"Vornel.dat [B1] Directory: .\\nosuchdir {NOT_IN}",
      f"Vornel.dat [B3] Fallback: .\\gone-viewer.exe {NOT_IN}",
      f"Vornel.dat [B4] Command: .\\gone.exe {NOT_IN}"]),
    ("DotBackslashMissing", {"Vornel.dat": menu_dat(
        "[B1]", "Command=.\\docs\\a.txt", "[B2]", "Command=.\\docs\\guide.html")},
     [f"Vornel.dat [B2] Command: .\\docs\\guide.html {NOT_IN}"]),
    ("FolderPathMissing", {"Vornel.dat": menu_dat(
        "[B3]", "Command=docs\\x.txt", "[B4]", "Command=tools/x.exe")},
     [f"Vornel.dat [B3] Command: docs\\x.txt {NOT_IN}",
      f"Vornel.dat [B4] Command: tools/x.exe {NOT_IN}"]),
    ("HiddenButtonChecked", {"Vornel.dat": menu_dat(
        "[B7]", "Visible=0", "Command=.\\docs\\later.txt",
        "[B23]", "Visible=0", "Command=setup\\later.exe")},
     [f"Vornel.dat [B7] Command: .\\docs\\later.txt {NOT_IN}",
      f"Vornel.dat [B23] Command: setup\\later.exe {NOT_IN}"]),
    # outside.txt lies beside the folder: found there, it is still no file of the disc.
    ("DotDotOutOfTheFolder", {"Vornel.dat": menu_dat(
        "[B1]", "Command=..\\outside.txt", "[B2]", "Command=.\\docs\\..\\..\\outside.txt",
        "Image=.\\..\\outside.txt")},
     [f"Vornel.dat [B1] Command: ..\\outside.txt {OUT_OF}",
      f"Vornel.dat [B2] Command: .\\docs\\..\\..\\outside.txt {OUT_OF}"]),
    ("MissingImage", {"Vornel.dat": menu_dat("Image=.\\pictures\\banner.bmp")},
     [f"Vornel.dat [Form] Image: .\\pictures\\banner.bmp {NOT_IN}"]),
    ("MissingIcon", {"Vornel.dat": menu_dat("Image=.\\pictures\\back.bmp", "Icon=demo.ico")},
     [f"Vornel.dat [Form] Icon: demo.ico {NOT_IN}"]),
    ("PictureIsAFolder", {"Vornel.dat": menu_dat("Image=.\\pictures", "Icon=..\\x.ico")},
     [f"Vornel.dat [Form] Image: .\\pictures {A_FOLDER}",
      f"Vornel.dat [Form] Icon: ..\\x.ico {OUT_OF}"]),
    # Names without case, blanks, quotes, comments; the first section and key count.
    ("FirstOfRepeatedCounts", {"Vornel.dat": menu_dat(
        "[B1]", "Command=.\\docs\\a.txt", "Command=.\\docs\\second.txt",
        "[B1]", "Command=.\\docs\\third.txt",
        " [ b2 ] ", "\t command = ' .\\docs\\none.txt' ",
        "[B3]", ";Command=.\\docs\\commented.txt", "[B4]", "  ;Command=.\\docs\\commented.txt",
        "[B5]", "Caption=x", "[b5]", "Command=.\\docs\\repeated.txt")},
     [f"Vornel.dat [B2] Command:  .\\docs\\none.txt {NOT_IN}"]),
    ("Utf8Found", {"Vornel.dat": menu_dat(
        "Title=Guía", "[B1]", "Command=.\\docs\\Guía.html", "[B2]", "Command=.\\資料\\説明.txt",
        encode=utf8)}, []),
    ("Utf8Missing", {"Vornel.dat": menu_dat(
        "[B1]", "Command=.\\docs\\Guía.html", "[B2]", "Command=.\\docs\\Průvodce.html",
        encode=utf8)},
     [f"Vornel.dat [B2] Command: .\\docs\\Průvodce.html {NOT_IN}"]),
    ("Utf16", {"Vornel.dat": menu_dat(
        "Icon=.\\pictures\\icon.ico", "[B1]", "Command=.\\docs\\ガイド.html",
        "[B2]", "Command=.\\docs\\Guía.html", "[B3]", "Command=.\\docs\\Průvodce.html",
        encode=utf16)},
     [f"Vornel.dat [B3] Command: .\\docs\\Průvodce.html {NOT_IN}"]),
    # 表 and ソ end in the byte of "\", ゾ in that of "]": [B4]ゾ is the section B4.
    ("ShiftJis", {"Vornel.dat": menu_dat(
        "[B1]", "Command=.\\資料\\説明.txt", "[B2]", "Command=ソフト\\表.txt",
        "[B3]", "Command=.\\ソフト\\表示.txt", "[B4]ゾ", "Command=.\\docs\\ゾ.txt")},
     [f"Vornel.dat [B3] Command: .\\ソフト\\表示.txt {NOT_IN}",
      f"Vornel.dat [B4] Command: .\\docs\\ゾ.txt {NOT_IN}"]),
    # One byte that is no UTF-8 makes the whole file Shift-JIS, and the path another.
    ("StrayByteReadsAsShiftJis", {"Vornel.dat": menu_dat(
        "[B1]", "Command=.\\資料\\説明.txt", encode=utf8) + b";\xff\r\n"},
     [f"Vornel.dat [B1] Command: {STRAY} {NOT_IN}"]),
    ("LanguageMenus", {"Vornel.dat": menu_dat("[B1]", "Command=.\\docs\\a.txt"),
                       "Vornel.en.dat": menu_dat("[B1]", "Command=.\\docs\\english.html",
                                                 encode=utf8_bom),
                       "VORNEL.zh-TW.DAT": menu_dat("Icon=.\\pictures\\tw.ico", encode=utf16),
                       "Other.en.dat": menu_dat("[B1]", "Command=.\\docs\\other.html"),
                       "Vornel.dat.bak": menu_dat("[B1]", "Command=.\\docs\\old.html")},
     [f"Vornel.en.dat [B1] Command: .\\docs\\english.html {NOT_IN}",
      f"VORNEL.zh-TW.DAT [Form] Icon: .\\pictures\\tw.ico {NOT_IN}"]),
    ("AutorunFound", {"Vornel.dat": menu_dat(),
                      "autorun.inf": utf16(ini("[autorun]", "open=Vornel.exe",
                                               "icon=pictures\\icon.ico,0", "label=ディスク"))},
     []),
    ("AutorunMissing", {"Vornel.dat": menu_dat(),
                        "AUTORUN.INF": utf16(ini("[AutoRun]", "open=setup\\install.exe /quiet",
                                                 "icon=pictures\\drive.ico,0"))},
     [f"AUTORUN.INF [autorun] open: setup\\install.exe /quiet {NOT_IN}",
      f"AUTORUN.INF [autorun] icon: pictures\\drive.ico,0 {NOT_IN}"]),
    ("AutorunShiftJis", {"Vornel.dat": menu_dat(),
                         "autorun.inf": shift_jis(ini("[autorun]", "open=\"setup\\setup.exe\" /a",
                                                      "icon=\"資料\\無い.ico\""))},
     [f"autorun.inf [autorun] icon: 資料\\無い.ico {NOT_IN}"]),
    ("AutorunMissingProgram", {"Vornel.dat": menu_dat(),
                               "autorun.inf": utf8(ini("[autorun]", "open=Menu.exe",
                                                       "icon=Vornel.exe"))},
     [f"autorun.inf [autorun] open: Menu.exe {NOT_IN}"]),
]
PROBLEM = (NOT_IN, OUT_OF, A_FOLDER)

# Names the image cannot keep whole (xorriso would cut or change them without
# a word), each with its refusal, and names it keeps.
NAME_MAX = 103
REFUSED_NAMES = [
    ("n" * 100 + ".txt", "the name has 104 characters, the image holds 103"),
    ("F" * 104 + "/x.txt", "the name has 104 characters, the image holds 103"),
    ("docs/" + "あ" * 50 + "n" * 55, "the name has 105 characters, the image holds 103"),
    ("docs/smile 😀.txt", "the image cannot hold the character '😀' (U+1F600) of the name"),
    ("docs/a:b.txt", "the image cannot hold the character ':' (U+003A) of the name"),
    ("docs/version;1", "the image cannot hold the character ';' (U+003B) of the name"),
]
KEPT_NAMES = ["n" * 99 + ".txt", "é" * 99 + ".txt", "F" * 103 + "/x.txt", "docs/a b (1).txt"]

# Files that make-disc's reader must read as the launcher's INI engine does,
# for every (section, key) of ENGINE_KEYS.
ENGINE_KEYS = [("Form", "Image"), ("Form", "Icon"), ("Form", "NoEdit"), ("B1", "Command"),
               ("B2", "Command"), ("autorun", "open"), ("autorun", "icon")]
ENGINE_CASES = [
    ("ShiftJisSecondBytes", shift_jis(ini("[B1]ゾ", "Command=.\\ソフト\\表.txt", "[ゾ]",
                                          "Command=x", "[B2", "Command=y", "[ソ]]", "Image=z"))),
    ("ShiftJisUnmapped", b"[B1]\r\nCommand=a\x85\x40b\xa0c\xfd\r\n[B2]\r\nCommand=\x81"),
    ("BlanksAndCase", ini("\t[ b1 ]\t", "\tcommand\t=\t .\\x \t", " [FORM] x", "IMAGE = a b ",
                          "icon=").encode()),
    ("Quotes", ini("[B1]", "Command=\" .\\x \"", "[B2]", "Command='\"x'", "[Form]", "Image=\"\"",
                   "Icon=\"x", "NoEdit='1'").encode()),
    ("FirstCounts", ini("Command=before", "[B1]", "Command=first", "Command=second", "[b1]",
                        "Command=third", "[B2]", ";Command=c", "  ;Command=c2", "Command",
                        "Command=a=b", "[Form]]", "Image=not form").encode()),
    ("LineEnds", b"[B1]\rCommand=cr\n[B2]\r\nCommand=crlf\n\n[Form]\nImage=lf"),
    ("LongShiftJis", shift_jis(ini("[B1]", "Command=" + "ア" * 600,
                                   "[B2]", "Command=" + "a" * 1030))),
    ("LongUtf8", utf8(ini("[B1]", "Command=" + "😀" * 600,
                          "[B2]", "Command='" + "é" * 1030 + "'"))),
    ("LongUtf16", utf16(ini("[B1]", "Command=" + "x" * 1022 + "😀",
                            "[Form]", "Image=" + "表" * 1100)) + b"z"),
    ("Utf16OddByte", utf16("[B2]\r\nCommand=.\\x.txt") + b"t"),
    ("StrayByte", utf8(ini("[B1]", "Command=.\\資料\\説明.txt")) + b";\xff\r\n"),
    ("Utf8BomAscii", utf8_bom(ini("[Form]", "NoEdit=1"))),
    ("Nul", b"[B1]\r\nCommand=a\0b\r\n[B2]\r\nCommand=\"x\0\"\r\n"),
    ("Autorun", utf16(ini("[AutoRun]", "open=setup.exe /x", "ICON = a.ico,0"))),
    ("Utf8BomInvalid", b"\xef\xbb\xbf[B1]\r\n"
                       b"Command=a\xe3\x81b\xc0\xafc\xed\xa0\x80d\xf4\x90\x80\x80e\xff\r\n"),
    ("Empty", b""),
    ("MarkOnly", b"\xff\xfe"),
]


def load_make_disc():
    loader = SourceFileLoader("make_disc", str(MAKE_DISC))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("make_disc", loader))
    loader.exec_module(module)
    return module


def shown(read):
    """A line of menu_values as a message shows it."""
    return "none" if read == "-" else repr(bytes.fromhex(read[1:]))


def compare_with_engine(engine, tmp):
    """make-disc's reader against the launcher's INI engine (menu_values)."""
    read_ini = load_make_disc().read_ini
    for name, data in ENGINE_CASES:
        file = tmp / f"{name}.ini"
        file.write_bytes(data)
        r = subprocess.run([str(engine), str(file), *(n for pair in ENGINE_KEYS for n in pair)],
                           capture_output=True, check=True)
        engine_reads = r.stdout.decode().split()
        sections = read_ini(data)
        script_reads = [
            "-" if (v := sections.get(s.upper(), {}).get(k.upper())) is None
            else "=" + utf8(v).hex() for s, k in ENGINE_KEYS]
        for (section, key), e, m in zip(ENGINE_KEYS, engine_reads, script_reads):
            check(e == m, f"{name} [{section}] {key}: the engine reads {shown(e)}, "
                          f"make-disc {shown(m)}")
        check(len(engine_reads) == len(ENGINE_KEYS), f"{name}: menu_values printed {r.stdout!r}")


def main():
    missing = isoread.tools_missing()
    if missing:
        print(f"SKIP: {', '.join(missing)} not installed (scripts/setup installs them)")
        return isoread.SKIP
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        if len(sys.argv) > 1:
            compare_with_engine(Path(sys.argv[1]), tmp)
        else:
            print("note: make-disc's reader is not compared with the INI engine: "
                  "give the menu_values program as the argument")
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
        status, err = run(tmp, tmp / "a.iso", "LABEL", "extra")
        check(status == 2 and messages(err) == [
            "usage: scripts/make-disc [--allow-missing] FOLDER IMAGE.iso [LABEL]"],
            f"usage: {status} {err!r}")

        for name, menu, warns in NOEDIT:
            folder = make_folder(tmp / name, {"VORNEL.EXE": EXE, "vornel.DAT": menu})
            image = tmp / f"{name}.iso"
            status, err = run(folder, image)
            check(status == 0 and image.is_file(), f"{name}: no image ({status} {err!r})")
            check(("NoEdit=1" in err) == warns,
                  f"{name}: {'no warning' if warns else 'a warning'}: {err!r}")

        # Files the menus name: refused with each problem listed, nothing written.
        (tmp / "outside.txt").write_bytes(b"o")
        for name, files, problems in MISSING:
            folder = make_folder(tmp / name, {**DISC, **files})
            image = tmp / f"{name}.iso"
            status, err = run(folder, image)
            reported = [m for m in messages(err) if m.endswith(PROBLEM)]
            check(sorted(reported) == sorted(problems), f"{name}: lists {reported}")
            if problems:
                check(status == 1 and "no image written" in err, f"{name}: {status} {err!r}")
                check(not image.exists() and not image.with_name(image.name + ".part").exists(),
                      f"{name}: a file was written")
            else:
                check(status == 0 and image.is_file() and err == "", f"{name}: {status} {err!r}")
                image.unlink(missing_ok=True)

        # --allow-missing: the image is made, the problems are warnings.
        files = {**DISC, "Vornel.dat": menu_dat("Icon=.\\pictures\\none.ico", "[B2]",
                                                "Command=.\\docs\\guide.html"),
                 "Vornel.en.dat": menu_dat("[B1]", "Command=..\\x.txt", encode=utf8_bom)}
        folder = make_folder(tmp / "AllowMissing", files)
        image = tmp / "allow.iso"
        status, err = run(folder, image, "--allow-missing", "LABEL")
        warned = [m for m in messages(err) if m.endswith(PROBLEM)]
        check(status == 0 and image.is_file() and isoread.volume_id(image) == "LABEL",
              f"AllowMissing: {status} {err!r}")
        check(sorted(warned) == sorted([
            f"warning: Vornel.dat [Form] Icon: .\\pictures\\none.ico {NOT_IN}",
            f"warning: Vornel.dat [B2] Command: .\\docs\\guide.html {NOT_IN}",
            f"warning: Vornel.en.dat [B1] Command: ..\\x.txt {OUT_OF}"]), f"AllowMissing: {err!r}")
        check(isoread.joliet_names(image) == sorted("/" + n for n in files),
              f"AllowMissing: Joliet names {isoread.joliet_names(image)}")
        image.unlink(missing_ok=True)

        # Every menu file that leaves editing on gets its warning, the languages' too.
        folder = make_folder(tmp / "LanguageNoEdit", {
            "Vornel.exe": EXE, "Vornel.dat": menu_dat(), "Vornel.en.dat": b"[Form]\r\nTitle=x\r\n",
            "Vornel.zh-TW.dat": utf16(ini("[Form]", "NoEdit=0")), "Vornel.ja.dat": menu_dat()})
        status, err = run(folder, tmp / "languages.iso")
        warned = sorted(m.split()[1] for m in messages(err) if "NoEdit=1" in m)
        check(status == 0 and warned == ["Vornel.en.dat", "Vornel.zh-TW.dat"],
              f"LanguageNoEdit: {status} {err!r}")

        # Names the image cannot hold: always refused, each by its path.
        for allow in ([], ["--allow-missing"]):
            files = {"Vornel.exe": EXE, "Vornel.dat": MENU, **{n: b"x" for n, _ in REFUSED_NAMES},
                     **{n: b"x" for n in KEPT_NAMES}}
            folder = make_folder(tmp / f"LongNames{len(allow)}", files)
            status, err = run(folder, tmp / "names.iso", *allow)
            expected = [f"{n.split('/x.txt')[0]}: {why}" for n, why in REFUSED_NAMES]
            listed = [m for m in messages(err) if ": the " in m]
            check(status == 1 and sorted(listed) == sorted(expected),
                  f"LongNames {allow}: {status} {listed} {err!r}")
            check("no image written: 6 names the image cannot hold" in err, f"LongNames: {err!r}")
            check(not (tmp / "names.iso").exists(), f"LongNames {allow}: an image was written")
        # The names it keeps come back whole, the longest of 103 characters.
        files = {"Vornel.exe": EXE, "Vornel.dat": MENU, **{n: b"x" for n in KEPT_NAMES}}
        folder = make_folder(tmp / "KeptNames", files)
        status, err = run(folder, tmp / "kept.iso")
        kept = isoread.joliet_names(tmp / "kept.iso") if status == 0 else None
        check(kept == sorted("/" + n for n in files), f"KeptNames: {status} {err!r} {kept}")
        # Why 103: xorriso itself cuts a longer name and says nothing (it keeps
        # one more for a file name with a dot; make-disc holds every name to 103).
        folder = make_folder(tmp / "XorrisoCuts", {"n" * 104: b"x"})
        r = subprocess.run(["xorriso", "-report_about", "WARNING", "-as", "mkisofs", "-J",
                            "-joliet-long", "-r", "-o", str(tmp / "cut.iso"), str(folder)],
                           capture_output=True)
        cut = isoread.joliet_names(tmp / "cut.iso") if r.returncode == 0 else None
        check(cut == ["/" + "n" * NAME_MAX] and b"WARNING" not in r.stderr,
              f"xorriso no longer cuts a name of 104 to {NAME_MAX} without a word: "
              f"{cut} {r.stderr!r}")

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
