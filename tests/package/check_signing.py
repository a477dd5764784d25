#!/usr/bin/env python3
"""Signs the built programs the way the package step does, with a throw-away
certificate authority and code-signing certificate, both as a PEM
certificate and key and as a PKCS#12 file with its password file; then the
packaged programs must verify against that authority, fail once a byte is
changed, be the build's programs again without the signature, leave the
build's own programs unsigned, never see the password on a command line, and
sign the same bytes twice. Unpacks the signed archive
for the test that starts its Vornel.exe under Wine.

    check_signing.py BUILD CONFIG OUT
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
PUBLISHER = "Vornel Test Publisher"
OSSLSIGNCODE = shutil.which("osslsigncode") or sys.exit("no osslsigncode: run scripts/setup")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*command, cwd=None):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, stdin=subprocess.DEVNULL)


def openssl(*args, cwd):
    result = run("openssl", *args, cwd=cwd)
    if result.returncode != 0:
        sys.exit(f"openssl {args[0]} failed:\n{result.stderr}")


def make_certificates(folder, password):
    """A certificate authority and a code-signing certificate it issued."""
    folder.mkdir(parents=True)
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
            "-days", "2", "-subj", "/CN=Vornel Test CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", "signer.key", "-out", "signer.csr",
            "-subj", f"/CN={PUBLISHER}", cwd=folder)
    (folder / "signer.ext").write_text("basicConstraints=CA:FALSE\n"
                                       "keyUsage=critical,digitalSignature\n"
                                       "extendedKeyUsage=codeSigning\n")
    openssl("x509", "-req", "-in", "signer.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-set_serial", "2", "-days", "1", "-extfile", "signer.ext", "-out", "signer.pem",
            cwd=folder)
    (folder / "password.txt").write_text(password)
    openssl("pkcs12", "-export", "-inkey", "signer.key", "-in", "signer.pem", "-certfile", "ca.pem",
            "-passout", "file:password.txt", "-out", "signer.p12", cwd=folder)


def package(config, signing, dist, epoch):
    own = dist.parent / f"{dist.name}.json"
    dist.parent.mkdir(parents=True, exist_ok=True)
    sign = {k: "" for k in config["sign"]} | signing
    own.write_text(json.dumps(config | {"sign": sign}), "utf-8")
    result = subprocess.run([sys.executable, str(SOURCE / "scripts" / "make-package"),
                             "--config", str(own), "--dist", str(dist)], capture_output=True,
                            text=True, env=os.environ | {"SOURCE_DATE_EPOCH": str(epoch)})
    if result.returncode != 0:
        sys.exit(f"make-package failed:\n{result.stdout}{result.stderr}")
    return dist / f"{config['name']}.zip"


def verify(program, ca):
    result = run(OSSLSIGNCODE, "verify", "-CAfile", str(ca), "-in", str(program))
    return result.returncode, result.stdout + result.stderr


def main(build, config, out):
    config, out = json.loads(Path(config).read_text("utf-8")), Path(out)
    if out.exists():
        shutil.rmtree(out)
    password = "pw-" + os.urandom(8).hex()
    certs = out / "certs"
    make_certificates(certs, password)
    ca = certs / "ca.pem"
    # The time the packages are made for, which the signatures must record:
    # an hour on, inside the certificates' lifetime and never the time the
    # signing happens to run at.
    epoch = int(time.time()) + 3600

    # osslsigncode through a wrapper that writes down every command line.
    real = shutil.which(config["osslsigncode"]) or OSSLSIGNCODE
    wrapper, log = out / "osslsigncode", out / "osslsigncode.log"
    wrapper.write_text(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >>'{log}'\nexec '{real}' \"$@\"\n")
    wrapper.chmod(0o755)
    config = config | {"osslsigncode": str(wrapper)}

    built = {Path(f).name: Path(f) for f in config["files"]
             if isinstance(f, str) and f.lower().endswith(".exe")}
    before = {n: hashlib.sha256(p.read_bytes()).digest() for n, p in built.items()}
    pem = {"cert": str(certs / "signer.pem"), "key": str(certs / "signer.key")}
    p12 = {"pkcs12": str(certs / "signer.p12"), "password_file": str(certs / "password.txt")}
    archives = {"PEM": package(config, pem, out / "pem" / "dist", epoch),
                "PKCS#12": package(config, p12, out / "p12" / "dist", epoch)}
    again = package(config, pem, out / "pem-again" / "dist", epoch)

    t = time.gmtime(epoch)
    signing_time = f"{time.strftime('%b', t)} {t.tm_mday:2d} {time.strftime('%H:%M:%S %Y', t)} GMT"
    for kind, archive in archives.items():
        unpacked = out / "unpacked" if kind == "PEM" else archive.parent.parent / "unpacked"
        with zipfile.ZipFile(archive) as z:
            z.extractall(unpacked)
        for name, program in built.items():
            signed = unpacked / config["name"] / name
            status, report = verify(signed, ca)
            print(f"--- {kind}: osslsigncode verify {name}\n{report}")
            check(status == 0 and "Signature verification: ok" in report,
                  f"{kind}: the signed {name} does not verify against the test authority")
            check(f"Subject: /CN={PUBLISHER}" in report, f"{kind}: {name} is not signed by {PUBLISHER}")
            check(re.search(r"Message digest algorithm\s*:\s*SHA256\s", report) is not None,
                  f"{kind}: {name} is not signed with SHA-256")
            check(f"Signing time: {signing_time}" in report,
                  f"{kind}: {name} does not record the signing time {signing_time}")
            check(signed.read_bytes() != program.read_bytes(), f"{kind}: {name} was packed unsigned")
            check(hashlib.sha256(program.read_bytes()).digest() == before[name],
                  f"{kind}: signing changed the build's own {name}")
            # Without its signature the program is the build's, byte for byte:
            # a signed release compares with an unsigned rebuild.
            stripped = out / "stripped" / archive.parent.parent.name / name
            stripped.parent.mkdir(parents=True, exist_ok=True)
            run(OSSLSIGNCODE, "remove-signature", "-in", str(signed), "-out", str(stripped))
            check(stripped.is_file() and stripped.read_bytes() == program.read_bytes(),
                  f"{kind}: {name} without its signature is not the build's")

    # One byte changed after signing: the signature no longer holds.
    tampered = out / "tampered.exe"
    data = bytearray((out / "unpacked" / config["name"] / "Vornel.exe").read_bytes())
    data[len(data) // 3] ^= 0x01
    tampered.write_bytes(data)
    status, report = verify(tampered, ca)
    print(f"--- a changed byte: osslsigncode verify\n{report}")
    check(status != 0, "a signed Vornel.exe with a changed byte still verifies")

    check(archives["PEM"].read_bytes() == again.read_bytes(),
          "one certificate without a time-stamp server signs other bytes the second time")
    commands = log.read_text()
    signs = [line for line in commands.splitlines() if line.startswith("sign ")]
    check(len(signs) == 3 * len(built),
          f"osslsigncode did not sign each program once per package:\n{commands}")
    check("-readpass" in commands, "the PKCS#12 password file was not handed to osslsigncode")
    check(password not in commands, "the password appeared on osslsigncode's command line")

    # The signed console program still loads and runs.
    result = run(str(SOURCE / "scripts" / "wine-run"), "--build", build,
                 str(out / "unpacked" / config["name"] / "GLYFORGE.EXE"))
    check(result.returncode == 1 and "Usage: GLYFORGE filename" in result.stdout,
          f"the signed GLYFORGE.EXE did not run: status {result.returncode}, {result.stdout!r}")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
