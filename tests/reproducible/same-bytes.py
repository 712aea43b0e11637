#!/usr/bin/env python3
"""Compares two builds of a PE file byte for byte and names where they differ.

Usage: same-bytes.py [--date SECONDS] FIRST SECOND

Prints "identical" and ends with 0, or lists each run of differing bytes by the part of the file
it lies in (a header and its field, or a section and the offset in it) and ends with 1. With
--date, FIRST must also carry SECONDS (since 1970) as its time stamp.
"""
import struct
import sys

# Fields of the file header and of the optional header (the same offsets in PE32 and PE32+)
# that change whenever a build writes the time into them.
FILE_HEADER_FIELDS = {4: ("TimeDateStamp", 4)}
OPTIONAL_HEADER_FIELDS = {64: ("CheckSum", 4)}
MOST_RUNS_SHOWN = 40


class Region:
    def __init__(self, name, start, size, fields=None):
        self.name, self.start, self.size, self.fields = name, start, size, fields or {}

    def describe(self, offset):
        inside = offset - self.start
        for field_offset, (field, size) in self.fields.items():
            if field_offset <= inside < field_offset + size:
                return f"{self.name}, field {field} (offset {inside:#x})"
        return f"{self.name}, offset {inside:#x}"


def time_stamp(data):
    """The TimeDateStamp of a PE file's header, or None when it is no PE file."""
    if len(data) < 0x40 or data[:2] != b"MZ":
        return None
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe : pe + 4] != b"PE\0\0":
        return None
    return struct.unpack_from("<I", data, pe + 8)[0]


def regions_of(data):
    """The parts of a PE file: its headers, its sections' contents and what follows them."""
    if len(data) < 0x40 or data[:2] != b"MZ":
        return [Region("not a PE file", 0, len(data))]
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe : pe + 4] != b"PE\0\0":
        return [Region("not a PE file", 0, len(data))]
    header = pe + 4
    (sections, symbols_at, symbols, optional_size) = struct.unpack_from("<2xH4xIIH", data, header)
    optional = header + 20
    table = optional + optional_size
    strings_at = symbols_at + 18 * symbols
    regions = [
        Region("DOS header and stub", 0, pe),
        Region("PE signature", pe, 4),
        Region("file header", header, 20, FILE_HEADER_FIELDS),
        Region("optional header", optional, optional_size, OPTIONAL_HEADER_FIELDS),
        Region("section table", table, 40 * sections),
    ]
    for index in range(sections):
        entry = table + 40 * index
        raw_name = data[entry : entry + 8].rstrip(b"\0")
        name = raw_name.decode("latin-1")
        if name.startswith("/") and name[1:].isdigit() and symbols_at:
            # A long name stands in the string table after the symbols.
            start = strings_at + int(name[1:])
            name = data[start : data.index(b"\0", start)].decode("latin-1")
        raw_size, raw_at = struct.unpack_from("<II", data, entry + 16)
        if raw_at and raw_size:
            regions.append(Region(f"section {name}", raw_at, raw_size))
    if symbols_at:
        regions.append(Region("symbol table and strings", symbols_at, len(data) - symbols_at))
    return regions


def where(regions, offset):
    inside = [r for r in regions if r.start <= offset < r.start + r.size]
    if inside:
        return min(inside, key=lambda r: r.size).describe(offset)
    return f"outside every header and section, file offset {offset:#x}"


def differing_runs(first, second):
    """(offset, length) of each run of differing bytes in the length both files share."""
    runs = []
    start = None
    for offset, (a, b) in enumerate(zip(first, second)):
        if a != b and start is None:
            start = offset
        elif a == b and start is not None:
            runs.append((start, offset - start))
            start = None
    if start is not None:
        runs.append((start, min(len(first), len(second)) - start))
    return runs


def main(first_path, second_path, date):
    with open(first_path, "rb") as file:
        first = file.read()
    with open(second_path, "rb") as file:
        second = file.read()
    dated = True
    if date is not None and time_stamp(first) != date:
        print(f"WRONG DATE: {first_path} carries the time stamp {time_stamp(first)}, not {date}")
        dated = False
    if first == second:
        print(f"identical: {second_path} ({len(second)} bytes)")
        return 0 if dated else 1
    print(f"DIFFERENT: {first_path} and {second_path}")
    if len(first) != len(second):
        print(f"  sizes: {len(first)} and {len(second)} bytes")
    regions = regions_of(first)
    runs = differing_runs(first, second)
    for offset, length in runs[:MOST_RUNS_SHOWN]:
        print(f"  {length} byte(s) at file offset {offset:#x}: {where(regions, offset)}")
    if len(runs) > MOST_RUNS_SHOWN:
        print(f"  and {len(runs) - MOST_RUNS_SHOWN} more runs of differing bytes")
    return 1


if __name__ == "__main__":
    arguments = sys.argv[1:]
    date = None
    if arguments[:1] == ["--date"] and len(arguments) > 1:
        date = int(arguments[1])
        arguments = arguments[2:]
    if len(arguments) != 2:
        sys.exit(__doc__)
    sys.exit(main(arguments[0], arguments[1], date))
