#!/usr/bin/env python3
"""The include graph of one layer's folder, a file and its header taken as one
unit (control.h and control.cpp are "control"). Fails when the units include
each other in a circle; with --print, prints each unit and what it includes.

    include_graph.py launcher/toolkit toolkit [--print]
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def graph(folder: Path, prefix: str) -> dict[str, set[str]]:
    units: dict[str, set[str]] = {}
    for source in sorted(folder.iterdir()):
        if source.suffix not in (".h", ".cpp"):
            continue
        unit = source.stem
        edges = units.setdefault(unit, set())
        for name in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            # The layer's own headers: by their folder, or bare beside it.
            if name.startswith(prefix + "/") or ("/" not in name and (folder / name).exists()):
                target = Path(name).stem
                if target != unit:
                    edges.add(target)
    return units


def circle(units: dict[str, set[str]]) -> list[str] | None:
    state: dict[str, int] = {}  # 1: on the path, 2: done
    path: list[str] = []

    def visit(unit: str) -> list[str] | None:
        state[unit] = 1
        path.append(unit)
        for target in sorted(units.get(unit, ())):
            if state.get(target) == 1:
                return path[path.index(target):] + [target]
            if target not in state:
                if found := visit(target):
                    return found
        path.pop()
        state[unit] = 2
        return None

    for unit in sorted(units):
        if unit not in state:
            if found := visit(unit):
                return found
    return None


def main() -> int:
    folder, prefix = Path(sys.argv[1]), sys.argv[2]
    units = graph(folder, prefix)
    if "--print" in sys.argv:
        for unit in sorted(units):
            print(f"{unit}: {' '.join(sorted(units[unit]))}")
    found = circle(units)
    if found:
        print("circle: " + " -> ".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
