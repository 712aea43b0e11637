#!/usr/bin/env python3
"""Packs a release of the launcher for players.

Usage: package.py PROGRAM OUTPUT_DIR

Writes into OUTPUT_DIR velkan-launcher-VERSION-win32.zip, holding PROGRAM as
"Velkan Launcher.exe" and the players' read-me (players/) with CR LF line ends, and SHA256SUMS beside it,
naming the zip file and the program. VERSION is the one of res/Version.h, which the program's
version block shows too.

The zip file depends on nothing but the program and the sources: its entries come in a fixed
order, with fixed permissions, dated with the program's own time stamp (the moment of its
sources), whatever the clock, the time zone, the umask or the files' modes say.
"""
import hashlib
import os
import re
import struct
import sys
import time
import zipfile

SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)
VERSION_HEADER = os.path.join(SOURCE_DIR, "res", "Version.h")
# What players get beside the program lies in players/.
PLAYERS_DIR = os.path.join(SOURCE_DIR, "players")
READ_ME_NAME = "Velkan Launcher Read Me.txt"
PROGRAM_NAME = "Velkan Launcher.exe"
# The earliest moment that a zip file's entries can name (1980-01-01 00:00:00).
EARLIEST_ZIP_DATE = (1980, 1, 1, 0, 0, 0)


def version():
    """MAJOR.MINOR.PATCH.BUILD from the version header."""
    with open(VERSION_HEADER, encoding="ascii") as file:
        text = file.read()
    numbers = []
    for part in ("MAJOR", "MINOR", "PATCH", "BUILD"):
        found = re.search(rf"^#define VELKAN_VERSION_{part} (\d+)$", text, re.MULTILINE)
        if not found:
            sys.exit(f"package.py: {VERSION_HEADER} defines no VELKAN_VERSION_{part}")
        numbers.append(found.group(1))
    return ".".join(numbers)


def time_stamp(program):
    """The TimeDateStamp of a PE file's header, in seconds since 1970."""
    if len(program) < 0x40 or program[:2] != b"MZ":
        sys.exit("package.py: the program is not a Windows executable")
    pe = struct.unpack_from("<I", program, 0x3C)[0]
    if program[pe : pe + 4] != b"PE\0\0":
        sys.exit("package.py: the program is not a Windows executable")
    return struct.unpack_from("<I", program, pe + 8)[0]


def zip_date(seconds):
    """The date of a zip entry for a moment in UTC; zip files name even seconds only."""
    date = time.gmtime(seconds)[:6]
    return max(date, EARLIEST_ZIP_DATE)


def entry(name, date, mode):
    info = zipfile.ZipInfo(name, date_time=date)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.create_system = 3  # Unix, so that the permissions below count everywhere
    info.external_attr = (0o100000 | mode) << 16
    return info


def read_me(release):
    """The players' read-me for a release, with CR LF line ends, so that Notepad shows it."""
    with open(os.path.join(PLAYERS_DIR, READ_ME_NAME), encoding="ascii", newline="") as file:
        text = file.read()
    lines = text.replace("@VERSION@", release).splitlines()
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def sha256(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()


def main(program_path, output):
    with open(program_path, "rb") as file:
        program = file.read()
    release = version()
    date = zip_date(time_stamp(program))
    os.makedirs(output, exist_ok=True)
    archive = os.path.join(output, f"velkan-launcher-{release}-win32.zip")
    with zipfile.ZipFile(archive, "w") as zip_file:
        zip_file.writestr(entry(PROGRAM_NAME, date, 0o755), program, compresslevel=9)
        zip_file.writestr(entry(READ_ME_NAME, date, 0o644), read_me(release), compresslevel=9)
    sums = [
        f"{sha256(archive)}  {os.path.basename(archive)}\n",
        f"{hashlib.sha256(program).hexdigest()}  {PROGRAM_NAME}\n",
    ]
    with open(os.path.join(output, "SHA256SUMS"), "w", encoding="ascii", newline="") as file:
        file.writelines(sums)
    print(archive)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
