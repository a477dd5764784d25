"""Runs DOS commands in DOSBox, headless: one DOSBox start for a whole batch.

DOSBox mounts a host folder as drive C:, runs the batch file RUN.BAT in it and
ends. The exit status of a DOS program does not reach the host, so each
command's ERRORLEVEL is written to a file by the batch itself.
"""
import os
import shutil
import subprocess
import time


def dosbox_program():
    for candidate in ("/usr/bin/dosbox", shutil.which("dosbox")):
        if candidate and os.path.exists(candidate):
            return candidate
    raise SystemExit("dosbox is missing: scripts/setup installs it")


def status_lines(rc_file, highest=3):
    """Batch lines that leave the last command's ERRORLEVEL, 0 to highest, in rc_file.
    "IF ERRORLEVEL n" holds for n and above, so the last line written is the
    status. Appended: the shell opens a redirection even when IF is false."""
    # A digit right before ">" would name a handle, hence the letter.
    lines = [f"ECHO S0 > {rc_file}"]
    lines += [f"IF ERRORLEVEL {n} ECHO S{n} >> {rc_file}" for n in range(1, highest + 1)]
    return lines


def read_status(path):
    with open(path, "rb") as f:
        lines = f.read().split()
    if not lines or not lines[-1].startswith(b"S"):
        raise ValueError(f"no status in {path}: {lines!r}")
    return int(lines[-1][1:])


def run_batch(root, lines, timeout=300, cycles="max", cdrom=None):
    """Runs the batch lines in DOSBox with root as C: and returns the seconds it took.
    The lines are bytes or ASCII texts; DOS takes them as code page 932 bytes.
    With cdrom, that folder is drive D:, a CD-ROM that refuses every write."""
    with open(os.path.join(root, "RUN.BAT"), "wb") as f:
        for line in lines:
            f.write((line if isinstance(line, bytes) else line.encode("ascii")) + b"\r\n")
    conf = os.path.join(root, "DOSBOX.CNF")
    with open(conf, "w") as f:
        f.write(f"""[sdl]
output=surface
[dosbox]
memsize=16
[cpu]
core=auto
cycles={cycles}
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
[sblaster]
sbtype=none
[gus]
gus=false
[autoexec]
mount c "{os.path.abspath(root)}"
{f'mount d "{os.path.abspath(cdrom)}" -t cdrom' if cdrom else ""}
c:
call RUN.BAT
exit
""")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    # DOSBox writes its settings under HOME: a folder of its own, beside C:.
    home = os.path.abspath(root) + ".home"
    os.makedirs(home, exist_ok=True)
    env["HOME"] = home
    start = time.monotonic()
    r = subprocess.run([dosbox_program(), "-conf", conf, "-noconsole", "-exit"],
                       env=env, capture_output=True, timeout=timeout)
    elapsed = time.monotonic() - start
    if r.returncode != 0:
        raise RuntimeError(f"dosbox ended with {r.returncode}: {r.stderr[-2000:]!r}")
    return elapsed
