#!/usr/bin/env python3
"""Packs a release of the launcher for players.

Usage: package.py PROGRAM OUTPUT_DIR

Writes into OUTPUT_DIR velkan-launcher-VERSION-win32.zip, holding PROGRAM as
"Velkan Launcher.exe" and the players' read-me (players/) with CR LF line ends, and beside it
SHA256SUMS, naming the zip file and the program, and BUILD-TOOLS, naming the versions of the
tools that built them, so that whoever rebuilds the release installs those versions before
comparing. VERSION is the one of res/Version.h, which the program's version block shows too.

The zip file depends on nothing but the program and the sources: its entries come in a fixed
order, with fixed permissions, dated with the program's own time stamp (the moment of its
sources), whatever the clock, the time zone, the umask or the files' modes say. The versions of
the tools are taken from the standard output of their commands alone.
"""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zipfile
import zlib

SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)
VERSION_HEADER = os.path.join(SOURCE_DIR, "res", "Version.h")
# What players get beside the program lies in players/.
PLAYERS_DIR = os.path.join(SOURCE_DIR, "players")
READ_ME_NAME = "Velkan Launcher Read Me.txt"
PROGRAM_NAME = "Velkan Launcher.exe"
# The earliest moment that a zip file's entries can name (1980-01-01 00:00:00).
EARLIEST_ZIP_DATE = (1980, 1, 1, 0, 0, 0)
BUILD_TOOLS_NAME = "BUILD-TOOLS"
# The compiler and the linker of the program that players get, by the names that
# cmake/mingw-i686.cmake gives them.
COMPILER = "i686-w64-mingw32-g++"
LINKER = "i686-w64-mingw32-ld"
# The mingw-w64 runtime: the start-up code, headers and import libraries the program links with.
RUNTIME_PACKAGE = "mingw-w64-i686-dev"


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


def first_line(command):
    """The first line of a command's standard output, in the C locale."""
    try:
        result = subprocess.run(command, stdout=subprocess.PIPE, check=True, text=True,
                                env=dict(os.environ, LC_ALL="C"))
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"package.py: cannot name the build tools: {error}")
    lines = result.stdout.splitlines()
    if not lines or not lines[0].strip():
        sys.exit(f"package.py: {' '.join(command)} printed nothing")
    return lines[0].strip()


def package_of(command):
    """The Debian package that installs a command, past the links of the alternatives."""
    path = shutil.which(command)
    if path is None:
        sys.exit(f"package.py: {command} is not installed")
    return first_line(["dpkg-query", "--search", os.path.realpath(path)]).split(": ", 1)[0]


def installed(package):
    """PACKAGE=VERSION of an installed package, as apt-get install takes it."""
    version = first_line(["dpkg-query", "--show", "--showformat=${Version}", package])
    return f"{package}={version}"


def build_tools():
    """The text of BUILD-TOOLS: one line for each tool, NAME: VALUE."""
    tools = [
        ("compiler", first_line([COMPILER, "--version"])),
        ("compiler package", installed(package_of(COMPILER))),
        ("binutils", first_line([LINKER, "--version"])),
        ("binutils package", installed(package_of(LINKER))),
        ("runtime package", installed(RUNTIME_PACKAGE)),
        # The zlib that compresses the zip file's entries: the one Python's zipfile uses.
        ("zlib", zlib.ZLIB_RUNTIME_VERSION),
    ]
    return "".join(f"{name}: {value}\n" for name, value in tools)


def main(program_path, output):
    with open(program_path, "rb") as file:
        program = file.read()
    release = version()
    date = zip_date(time_stamp(program))
    tools = build_tools()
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
    with open(os.path.join(output, BUILD_TOOLS_NAME), "w", encoding="ascii", newline="") as file:
        file.write(tools)
    print(archive)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
