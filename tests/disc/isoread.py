"""Reads a disc image back without the program that wrote it: isoinfo (from
genisoimage) for the volume label and the Joliet listing with sizes, and a
reader of the Joliet directory records for names that isoinfo cannot print
(it knows no Japanese character set and shows them as "_")."""
import re
import shutil
import struct
import subprocess
from pathlib import Path

SECTOR = 2048
SKIP = 77  # ctest's skip code, see the tests' SKIP_RETURN_CODE


def tools_missing():
    """The programs the image tests need that are not installed."""
    return [t for t in ("xorriso", "isoinfo") if not shutil.which(t)]


def volume_id(image):
    out = subprocess.run(["isoinfo", "-d", "-i", str(image)], check=True,
                         capture_output=True).stdout.decode("utf-8", "replace")
    m = re.search(r"^Volume id: ?(.*)$", out, re.M)
    return m.group(1).rstrip() if m else None


def listing(image):
    """{path: size} of every file in the Joliet tree as isoinfo lists it."""
    out = subprocess.run(["isoinfo", "-J", "-l", "-i", str(image)], check=True,
                         capture_output=True).stdout.decode("latin-1")
    files, folder = {}, None
    for line in out.splitlines():
        m = re.match(r"Directory listing of (/.*)$", line)
        if m:
            folder = m.group(1)
            continue
        m = re.match(r"(-\S{9})\s+\d+\s+\d+\s+\d+\s+(\d+) .*\]  (.*?) ?$", line)
        if m and folder is not None:
            files[folder + m.group(3)] = int(m.group(2))
    return files


def joliet_names(image):
    """Every path of the Joliet tree, decoded from its UCS-2 records."""
    data = Path(image).read_bytes()
    root = None
    for n in range(16, 64):
        d = data[n * SECTOR:(n + 1) * SECTOR]
        if d[1:6] != b"CD001" or d[0] == 255:
            break
        if d[0] == 2 and d[88:91] in (b"%/@", b"%/C", b"%/E"):
            root = d[156:156 + 34]
    if root is None:
        return None
    paths = []

    def walk(record, prefix):
        extent, size = struct.unpack_from("<I", record, 2)[0], struct.unpack_from("<I", record, 10)[0]
        pos, end = extent * SECTOR, extent * SECTOR + size
        while pos < end:
            length = data[pos]
            if length == 0:  # records do not cross sectors
                pos = (pos // SECTOR + 1) * SECTOR
                continue
            rec = data[pos:pos + length]
            name_len = rec[32]
            raw = rec[33:33 + name_len]
            if raw not in (b"\0", b"\1"):
                name = raw.decode("utf-16-be").split(";")[0]
                if rec[25] & 2:
                    walk(rec, prefix + name + "/")
                else:
                    paths.append(prefix + name)
            pos += length

    walk(root, "/")
    return sorted(paths)


def tree(folder):
    """{"/relative/path": size} of the files under a folder."""
    folder = Path(folder)
    return {"/" + p.relative_to(folder).as_posix(): p.stat().st_size
            for p in sorted(folder.rglob("*")) if p.is_file()}
