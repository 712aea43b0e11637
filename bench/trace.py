#!/usr/bin/env python3
"""The steps of one start-up and one launch, read from a trace that scripts/bench took.

    trace.py steps TRACE IMAGE_BASE IMAGE_SIZE
        the program's steps as tab-separated lines: phase, step, calls, server requests, ms
    trace.py table LAUNCHER_STEPS FLOOR_STEPS PHASE
        a Markdown table of one phase, the launcher's steps beside the floor's

A trace holds Wine's relay lines of the calls that the program makes into the system's
libraries (with +timestamp: milliseconds since the machine started), the wineserver's lines of
the requests that each thread sends it (wineserver -d1), and the lines "=== VISIBLE" (the window
was found mapped) and "=== PRESS" (Enter was pressed). A call made from the program's own image
opens a step, which lasts until the program's next such call: the step's time is the wall time
between the two, the program's own work in between included, and its server requests are those
that the program's thread sent meanwhile. Start-up runs from the first step to the window's
showing, the launch from the press to the pause after the game's start.
"""
import re
import sys
from collections import OrderedDict

RELAY = re.compile(r"^(\d+\.\d+):([0-9a-f]{4}):(Call|Ret)\s+([\w.]+)\((.*?)\)"
                   r"(?: retval=([0-9a-f]+))? ret=([0-9a-f]+)$")
REQUEST = re.compile(r"^([0-9a-f]{4}): (\w+)\((?!\) = )")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def file_name(argument):
    """The last part of the path that a call's argument quotes; for a search of a whole folder
    ("...\\Mods\\Velkan\\*"), the folder's name with its separator."""
    found = QUOTED.search(argument)
    if not found:
        return ""
    path = found.group(1).replace("\\\\", "\\")
    if path.endswith("\\*"):
        return path[:-2].rsplit("\\", 1)[-1] + "\\"
    return path.rsplit("\\", 1)[-1]


def arguments(text):
    return [part.strip() for part in text.split(",")]


class Steps:
    def __init__(self, base, size):
        self.base, self.end = base, base + size
        self.handles = {}
        self.rows = OrderedDict()
        self.thread = None
        self.phase = "start-up"
        self.open = None  # (phase, step, start time)
        self.time = None
        self.pending = ""

    # Calls on an open handle belong to the step that opened it; the others are named by what
    # they do and the file they concern.
    ON_HANDLE = ("ReadFile", "WriteFile", "SetEndOfFile", "SetFilePointerEx", "GetFileSize",
                 "GetFileSizeEx", "CloseHandle", "GetFileInformationByHandle",
                 "GetFileInformationByHandleEx", "GetFinalPathNameByHandleA", "FindNextFileA",
                 "FindClose")
    BY_PATH = {"DeleteFileA": "delete", "GetFileAttributesA": "attributes",
               "SetFileAttributesA": "attributes", "CreateDirectoryA": "make folder",
               "GetShortPathNameA": "short name", "MoveFileExA": "move",
               "ReplaceFileA": "the system's replacing", "CreateHardLinkA": "second name"}
    BY_NAME = {"CreateMutexA": "mark", "OpenMutexA": "is its writer running",
               "RegOpenKeyExA": "registry", "RegQueryValueExA": "registry",
               "RegCloseKey": "registry", "ExpandEnvironmentStringsA": "registry",
               "SHGetFolderPathA": "the shell's folder", "CoInitialize": "COM",
               "CoCreateInstance": "XML document object", "OleRun": "XML document object",
               "SysAllocStringLen": "text to the document", "LoadIconA": "window",
               "DialogBoxParamA": "window", "ShowWindow": "window",
               "GetEnvironmentVariableA": "command interpreter",
               "GetSystemDirectoryA": "command interpreter"}

    def label(self, function, args):
        """The step that a call is part of."""
        name = function.split(".", 1)[1]
        parts = arguments(args)
        target = file_name(args)
        if name == "CreateFileA":
            access = int(parts[1], 16)
            kind = ("read" if access == 0x80000000 else
                    "link check" if access == 0 else
                    "write" if int(parts[4], 16) in (1, 2) else "open to write")
            return f"{kind}: {target}"
        if name == "FlushFileBuffers":
            return "flush: " + self.handles.get(parts[0], "?").split(": ", 1)[-1]
        if name in self.ON_HANDLE:
            return self.handles.get(parts[0], self.open[1] if self.open else name)
        if name == "FindFirstFileA":
            return ("list side files: " if target.endswith("\\") else "find: ") + target
        if name in self.BY_PATH:
            return f"{self.BY_PATH[name]}: {target}"
        if name == "CreateProcessA":
            # The command line without its folders: the program and what it is given.
            line = (QUOTED.findall(args) or [""])[0].replace('\\"', '"').replace("\\\\", "\\")
            return "start: " + re.sub(r'[A-Za-z]:\\[^"]*\\', "", line)
        return self.BY_NAME.get(name, name)

    def close(self, time):
        if self.open is not None:
            phase, step, start = self.open
            self.add(phase, step, time - start, calls=0)
            self.open = None

    def add(self, phase, step, ms=0.0, calls=0, requests=0):
        row = self.rows.setdefault((phase, step), [0, 0, 0.0])
        row[0] += calls
        row[1] += requests
        row[2] += ms

    def read(self, lines):
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("=== "):
                self.close(self.time)
                self.phase = {"=== VISIBLE": "shown", "=== PRESS": "launch"}[line]
                continue
            request = REQUEST.match(line)
            if request:
                if request.group(1) == self.thread and self.open is not None:
                    self.add(self.open[0], self.open[1], requests=1)
                continue
            if self.thread is None and ":trace:relay:load_list " in line:
                # The program's first thread says which calls are traced before it loads a
                # library: from here to its own first call, the system starts the process.
                time, self.thread = line.split(":", 2)[:2]
                self.time = float(time) * 1000
                self.open = (self.phase, "process start, libraries loaded", self.time)
                continue
            relay = RELAY.match(line)
            if not relay:
                continue
            time, thread, kind, function, args, retval, caller = relay.groups()
            time = float(time) * 1000
            if not self.base <= int(caller, 16) < self.end:
                continue
            if thread != self.thread:
                continue
            self.time = time
            if kind == "Call":
                label = self.label(function, args)
                self.close(time)
                if self.phase == "launch" and label == "Sleep":
                    # The pause after the game's start, which ends the launch.
                    self.phase = "after"
                    continue
                self.open = (self.phase, label, time)
                self.add(self.phase, label, calls=1)
                self.pending = label
            elif retval is not None and function.endswith(("CreateFileA", "FindFirstFileA")):
                self.handles[retval] = self.pending
        self.close(self.time)


def steps(path, base, size):
    reader = Steps(int(base, 16), int(size, 16))
    with open(path, encoding="utf-8", errors="replace") as trace:
        reader.read(trace)
    for (phase, step), (calls, requests, ms) in reader.rows.items():
        if phase in ("start-up", "launch"):
            print(f"{phase}\t{step}\t{calls}\t{requests}\t{ms:.0f}")


def load(path, phase):
    rows = OrderedDict()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            row_phase, step, calls, requests, ms = line.rstrip("\n").split("\t")
            if row_phase == phase:
                rows[step] = (int(calls), int(requests), int(ms))
    return rows


def table(launcher_path, floor_path, phase):
    launcher, floor = load(launcher_path, phase), load(floor_path, phase)
    print("| step | launcher calls | requests | ms | floor calls | requests | ms |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for step in OrderedDict.fromkeys([*launcher, *floor]):
        cells = [step]
        for rows in (launcher, floor):
            cells += [str(value) for value in rows[step]] if step in rows else ["", "", ""]
        print("| " + " | ".join(cells) + " |")
    totals = ["**all**"]
    for rows in (launcher, floor):
        totals += [f"**{sum(row[column] for row in rows.values())}**" for column in range(3)]
    print("| " + " | ".join(totals) + " |")


def main(args):
    if len(args) == 4 and args[0] == "steps":
        steps(*args[1:])
    elif len(args) == 4 and args[0] == "table":
        table(*args[1:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
