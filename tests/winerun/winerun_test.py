#!/usr/bin/env python3
"""The wrapper's contracts: a program's status passes through, 125 is the
wrapper's own failure, and Wine's error lines show only when the program fails.

    winerun_test.py WINE_RUN BUILD EXITWITH.EXE"""
import os
import subprocess
import sys
import tempfile

WINE_LINE = "0bad:err:winerun:a line in Wine's form"
failures = []


def run(args, env=None):
    return subprocess.run(args, capture_output=True, text=True, timeout=120,
                          env=dict(os.environ, **(env or {})))


def check(what, ok, result):
    if not ok:
        failures.append(f"{what}: status {result.returncode}\n"
                        f"  stdout: {result.stdout!r}\n  stderr: {result.stderr!r}")


def main(wine_run, build, program):
    wrap = [wine_run, "--build", build]

    # The program's own status and streams.
    for status in (0, 1, 7, 124):
        r = run(wrap + [program, str(status)])
        check(f"status {status} passes through", r.returncode == status, r)
        check(f"status {status}: standard output", r.stdout == "exitwith: on standard output\n", r)
        check(f"status {status}: the program's own standard error",
              "exitwith: on standard error\n" in r.stderr, r)

    # Wine's lines: held back on success, shown with the status on failure.
    r = run(wrap + [program, "0"])
    check("success shows no Wine line", WINE_LINE not in r.stderr and "wine-run" not in r.stderr, r)
    r = run(wrap + [program, "3"])
    check("failure names the status",
          "wine-run: exitwith.exe ended with status 3; Wine reported:" in r.stderr, r)
    check("failure shows Wine's line", f"wine-run:   {WINE_LINE}\n" in r.stderr, r)

    # The wrapper's own failures are 125 and say so.
    with tempfile.TemporaryDirectory() as scratch:
        plain = os.path.join(scratch, "plain.txt")
        with open(plain, "w") as f:
            f.write("not a program\n")
        cases = [
            ("no program", wrap + [os.path.join(scratch, "missing.exe")], None),
            ("not a Windows program", wrap + [plain], None),
            ("a DPI that is no number", wrap + [program, "0"], {"WINE_RUN_DPI": "large"}),
            ("a build folder that cannot be made", [wine_run, "--build", os.path.join(plain, "b"),
                                                     program, "0"], None),
            ("no command", wrap, None),
        ]
        for what, args, env in cases:
            r = run(args, env)
            check(f"{what}: status 125", r.returncode == 125, r)
            check(f"{what}: says why", "wine-run" in r.stderr, r)

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
