#!/usr/bin/env python3
"""Every character beyond ASCII in the launcher's string and character
literals has a place of its own in Windows' code page 932.

The launcher's texts were once compiled as code page 932 bytes; they are UTF-8
now. A character that the code page has no place for would show as something
the program never showed before, and a menu file in Shift-JIS could not hold
it. Python's cp932 decoder is Windows' table; its encoder takes a few
look-alikes (U+301C as U+FF5E, U+2212 as U+FF0D ...), so a character counts
only when the bytes it encodes to decode to it again.

Usage: cp932_literals_test.py LAUNCHER_FOLDER
"""
import pathlib
import re
import sys

PREFIXES = ("u8", "u", "U", "L")
ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]+|[0-7]{1,3}|.)", re.S)


def literals(source):
    """(line, body) of each string and character literal, comments and digit
    separators left out; raw strings' bodies as they stand."""
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
        elif source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
        elif c in "\"'":
            # The identifier before the quote: a prefix, a raw string's R, or
            # the digits of a number whose separator this is.
            j = i
            while j > 0 and (source[j - 1].isalnum() or source[j - 1] == "_"):
                j -= 1
            word = source[j:i]
            if c == '"' and word.endswith("R") and word[:-1] in PREFIXES + ("",):
                open_end = source.index("(", i)
                close = ")" + source[i + 1:open_end] + '"'
                end = source.index(close, open_end)
                yield line, None, source[open_end + 1:end]
                line += source.count("\n", i, end)
                i = end + len(close)
                continue
            if c == "'" and word and word not in PREFIXES:
                i += 1  # 1'000'000
                continue
            j = i + 1
            while source[j] != c:
                j += 2 if source[j] == "\\" else 1
            yield line, c, source[i + 1:j]
            i = j + 1
        else:
            i += 1


def characters(body, raw):
    """The characters beyond ASCII that a literal's body stands for: written
    as themselves or as universal character names; \\x and octal escapes are
    bytes, not characters."""
    if raw:
        return [ch for ch in body if ord(ch) > 0x7F]
    found = []
    pos = 0
    for m in ESCAPE.finditer(body):
        found += [ch for ch in body[pos:m.start()] if ord(ch) > 0x7F]
        esc = m.group(1)
        if esc[0] in "uU":
            found.append(chr(int(esc[1:], 16)))
        pos = m.end()
    found += [ch for ch in body[pos:] if ord(ch) > 0x7F]
    return [ch for ch in found if ord(ch) > 0x7F]


def has_own_place(ch):
    try:
        return ch.encode("cp932").decode("cp932") == ch
    except UnicodeError:
        return False


def scanned(source):
    found = []
    for line, quote, body in literals(source):
        found += [(line, ch) for ch in characters(body, quote is None)]
    return found


def self_check():
    """The scanner on the forms the launcher's sources use."""
    cases = [
        ('// "é" in a comment\nx = "メ";', [(2, "メ")]),
        ('/* "é"\n "✓" */ y = L"\\u00E9\\x83";', [(2, "é")]),
        ("n = 1'000'000; c = u8'ア'; d = 'x';", [(1, "ア")]),
        ('r = R"tag(a "〜" b)tag"; s = "q\\"ü\\"";', [(1, "〜"), (1, "ü")]),
        ('t = "\\\\"; u = "¥";', [(1, "¥")]),
    ]
    for source, expected in cases:
        got = scanned(source)
        if got != expected:
            sys.exit(f"scanner: {source!r} gave {got}, not {expected}")
    # The table's look-alikes are told apart.
    for ch, own in [("ア", True), ("～", True), ("〜", False), ("−", False), ("¥", False),
                    ("é", False), ("✓", False), ("\uF8F0", True)]:
        if has_own_place(ch) != own:
            sys.exit(f"cp932: {ch!r} {'has' if own else 'has no'} place of its own")


def main():
    self_check()
    root = pathlib.Path(sys.argv[1])
    files = sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".h"))
    checked, failures = 0, []
    for path in files:
        for line, ch in scanned(path.read_text(encoding="utf-8")):
            checked += 1
            if not has_own_place(ch):
                failures.append(f"{path}:{line}: {ch!r} (U+{ord(ch):04X}) has no place in code page 932")
    for failure in failures:
        print(failure)
    # The launcher's Japanese texts are there to be checked at all.
    if checked == 0:
        sys.exit(f"no character beyond ASCII in the literals of {len(files)} files under {root}")
    print(f"{checked} characters in the literals of {len(files)} files")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
