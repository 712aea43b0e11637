#!/usr/bin/env python3
"""The release that players download, packed from the program that the build made.

Usage: packed-for-players.py PACKAGE_SCRIPT PROGRAM

For each time stamp of a table, a copy of PROGRAM carrying it is packed, and the zip file must
hold the program and the read-me, in that order, dated with the stamp and with fixed
permissions, be named after the version that the program's version block shows, and have
SHA256SUMS and BUILD-TOOLS beside it. Packed a second time, elsewhere, in another time zone,
with another umask and from a copy with other permissions, it must come out byte for byte the
same.
"""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

PROGRAM_NAME = "Velkan Launcher.exe"
READ_ME_NAME = "Velkan Launcher Read Me.txt"
# The program's time stamp and the date that the zip file's entries must carry: zip files name
# nothing before 1980 and only even seconds.
CASES = [
    (0, (1980, 1, 1, 0, 0, 0)),
    (1700000001, (2023, 11, 14, 22, 13, 20)),
]
# What players must learn from the read-me: the four files, and where Windows puts them.
READ_ME_MUST_NAME = [
    "vk_unlockedheroes.xml",
    "options.xml",
    "Mods\\Velkan\\vk_options.xml",
    "modsset.txt",
    "%LOCALAPPDATA%\\VirtualStore\\Program Files",
    "Wine",
    "Windows XP",
]
# BUILD-TOOLS: each line NAME: VALUE, in this order, the value of the form given. A Debian
# package is named as apt-get install takes it, PACKAGE=VERSION.
DEBIAN_VERSION = r"([0-9]+:)?[0-9][A-Za-z0-9.+~-]*"
BUILD_TOOLS = [
    ("compiler", r"i686-w64-mingw32-g\+\+ \(GCC\) [0-9]\S*"),
    ("compiler package", r"g\+\+-mingw-w64-i686(-win32|-posix)?=" + DEBIAN_VERSION),
    ("binutils", r"GNU ld \(GNU Binutils\) [0-9]\S*"),
    ("binutils package", r"binutils-mingw-w64-i686=" + DEBIAN_VERSION),
    ("runtime package", r"mingw-w64-i686-dev=" + DEBIAN_VERSION),
    ("zlib", re.escape(zlib.ZLIB_RUNTIME_VERSION)),  # the packer runs with this interpreter
]

failures = []


def expect(what, condition):
    if not condition:
        print(f"FAIL: {what}")
        failures.append(what)


def with_time_stamp(program, seconds):
    pe = struct.unpack_from("<I", program, 0x3C)[0]
    return program[: pe + 8] + struct.pack("<I", seconds) + program[pe + 12 :]


def shown_version(program):
    """The file version of the program's version block: MAJOR.MINOR.PATCH.BUILD."""
    fixed = program.find(struct.pack("<I", 0xFEEF04BD))
    if fixed < 0:
        sys.exit(f"no version block in {PROGRAM_NAME}")
    most, least = struct.unpack_from("<II", program, fixed + 8)
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


def pack(package_script, program, output, environment=None, umask=0o022):
    previous = os.umask(umask)
    try:
        subprocess.run([sys.executable, package_script, program, output], check=True,
                       env=environment, stdout=subprocess.DEVNULL)
    finally:
        os.umask(previous)


def check_release(output, version, program, date):
    archive_name = f"velkan-launcher-{version}-win32.zip"
    archive = os.path.join(output, archive_name)
    expect(f"{archive_name} is written", os.path.isfile(archive))
    if not os.path.isfile(archive):
        return
    with zipfile.ZipFile(archive) as zip_file:
        entries = zip_file.infolist()
        expect(f"the zip file holds the program, then the read-me: {zip_file.namelist()}",
               zip_file.namelist() == [PROGRAM_NAME, READ_ME_NAME])
        for info, mode in zip(entries, (0o100755, 0o100644)):
            expect(f"{info.filename} is dated {date}, not {info.date_time}", info.date_time == date)
            expect(f"{info.filename} has the mode {mode:o}, not {info.external_attr >> 16:o}",
                   info.create_system == 3 and info.external_attr >> 16 == mode)
        if zip_file.namelist() != [PROGRAM_NAME, READ_ME_NAME]:
            return
        expect("the zipped program is the program", zip_file.read(PROGRAM_NAME) == program)
        read_me = zip_file.read(READ_ME_NAME)
    expect("the read-me is plain ASCII", all(byte < 0x80 for byte in read_me))
    text = read_me.decode("latin-1")
    expect("every line of the read-me ends with CR LF",
           text.endswith("\r\n") and text.count("\n") == text.count("\r\n") == text.count("\r"))
    expect(f"the read-me names version {version}", f"Version {version}\r\n" in text)
    for name in READ_ME_MUST_NAME:
        expect(f"the read-me names {name}", name in text)

    with open(archive, "rb") as file:
        archive_sum = hashlib.sha256(file.read()).hexdigest()
    program_sum = hashlib.sha256(program).hexdigest()
    with open(os.path.join(output, "SHA256SUMS"), "rb") as file:
        sums = file.read().decode("ascii")
    expected = f"{archive_sum}  {archive_name}\n{program_sum}  {PROGRAM_NAME}\n"
    expect(f"SHA256SUMS names both files' checksums:\n{sums}", sums == expected)
    check_build_tools(os.path.join(output, "BUILD-TOOLS"))


def check_build_tools(path):
    expect("BUILD-TOOLS is written", os.path.isfile(path))
    if not os.path.isfile(path):
        return
    with open(path, "rb") as file:
        text = file.read()
    expect("BUILD-TOOLS is plain ASCII with line feeds",
           all(byte < 0x80 for byte in text) and b"\r" not in text and text.endswith(b"\n"))
    lines = text.decode("latin-1").splitlines()
    names = [line.split(": ", 1)[0] for line in lines]
    expect(f"BUILD-TOOLS names {[name for name, _ in BUILD_TOOLS]} in turn, not {names}",
           names == [name for name, _ in BUILD_TOOLS])
    for line, (name, form) in zip(lines, BUILD_TOOLS):
        value = line.split(": ", 1)[-1]
        expect(f"BUILD-TOOLS gives {name} as /{form}/, not '{value}'", re.fullmatch(form, value))


def same_files(first, second):
    names = sorted(os.listdir(first))
    if names != sorted(os.listdir(second)):
        return False
    for name in names:
        with open(os.path.join(first, name), "rb") as a, open(os.path.join(second, name), "rb") as b:
            if a.read() != b.read():
                print(f"  {name} differs")
                return False
    return True


def main(package_script, program_path):
    with open(program_path, "rb") as file:
        built = file.read()
    version = shown_version(built)
    with tempfile.TemporaryDirectory() as work:
        for seconds, date in CASES:
            print(f"program dated {seconds}")
            program = with_time_stamp(built, seconds)
            case = os.path.join(work, str(seconds))
            first_copy = os.path.join(case, "first", PROGRAM_NAME)
            os.makedirs(os.path.dirname(first_copy))
            with open(first_copy, "wb") as file:
                file.write(program)
            os.chmod(first_copy, 0o755)
            pack(package_script, first_copy, os.path.join(case, "release"))
            check_release(os.path.join(case, "release"), version, program, date)

            second_copy = os.path.join(case, "another folder", "program.exe")
            os.makedirs(os.path.dirname(second_copy))
            shutil.copyfile(first_copy, second_copy)
            os.chmod(second_copy, 0o600)
            environment = dict(os.environ, TZ="VLK-13:45")
            again = os.path.join(case, "another folder", "release")
            pack(package_script, second_copy, again, environment, umask=0o077)
            expect(f"packed again elsewhere, the release of a program dated {seconds} is the same",
                   same_files(os.path.join(case, "release"), again))
    if failures:
        print(f"{len(failures)} expectation(s) failed")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
