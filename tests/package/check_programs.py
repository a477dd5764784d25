#!/usr/bin/env python3
"""Checks that the built programs carry nothing of when and where they were
built, so that a rebuild of the commit gives the same bytes: no link time in
the PE header nor in the resource directory, a checksum that is the one the
bytes give (or none), and neither the source nor the build folder's path.

    check_programs.py SOURCE BUILD PROGRAM...
"""
import struct
import sys
from pathlib import Path

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def pe_checksum(data, field):
    """The PE image checksum: 16-bit words summed with carries folded, the
    checksum field itself left out, plus the file's length."""
    total = 0
    padded = data + b"\0" * (len(data) % 2)
    for (word,) in struct.iter_unpack("<H", padded):
        total += word
    for (word,) in struct.iter_unpack("<H", padded[field:field + 4]):
        total -= word
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return total + len(data)


def check_program(path, folders):
    data = path.read_bytes()
    name = path.name
    pe = struct.unpack_from("<I", data, 0x3C)[0] if data[:2] == b"MZ" else 0
    if data[pe:pe + 4] != b"PE\0\0":
        failures.append(f"{name}: not a PE program")
        return
    machine, sections, stamp = struct.unpack_from("<HHI", data, pe + 4)
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    checksum_field = optional + 64
    checksum = struct.unpack_from("<I", data, checksum_field)[0]
    print(f"{name}: machine {machine:#06x}, TimeDateStamp {stamp:#010x}, CheckSum {checksum:#010x}")
    check(stamp == 0, f"{name}: the PE header carries a build time ({stamp:#x})")
    expected = pe_checksum(data, checksum_field)
    check(checksum in (0, expected),
          f"{name}: CheckSum {checksum:#x} is not the bytes' checksum {expected:#x}")

    # The resource directory has a time of its own.
    directories = optional + (96 if magic == 0x10B else 112)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = optional + optional_size
    for i in range(sections):
        _, virtual_size, rva, _, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if resource_rva and rva <= resource_rva < rva + virtual_size:
            offset = raw + resource_rva - rva
            stamp = struct.unpack_from("<I", data, offset + 4)[0]
            check(stamp == 0, f"{name}: the resource directory carries a time ({stamp:#x})")

    for folder in folders:
        for encoded in (folder.encode(), folder.encode("utf-16-le")):
            check(encoded not in data, f"{name} holds the path {folder}")


def main(source, build, *programs):
    folders = {str(Path(source).resolve()), str(Path(build).resolve())}
    for program in programs:
        check_program(Path(program), folders)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
