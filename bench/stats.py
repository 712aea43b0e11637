#!/usr/bin/env python3
"""Figures of the benchmarks' runs, in milliseconds, for the tables that scripts/bench prints.

    stats.py compare CELL NAME... -- VALUES -- VALUES...
        programs measured the same way, their runs interleaved: a row of each, its cells CELL
        and its name, then the median (of an even count, the mean of the middle two), the
        interquartile range "q1–q3", the range "min–max" and every value in the order
        measured; then a row of the ratio of the first program's median to the second's, with
        two decimals
"""
import statistics
import sys


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    first, _, third = statistics.quantiles(values, n=4, method="inclusive")
    return first, third


def figure(value):
    return f"{value:.0f}" if value == int(value) else f"{value:.1f}"


def row(cells, values):
    first, third = quartiles(values)
    runs = " ".join(str(value) for value in values)
    middle = figure(statistics.median(values))
    return "| " + " | ".join([*cells, middle, f"{figure(first)}–{figure(third)}",
                               f"{min(values)}–{max(values)}", runs]) + " |"


def values_of(args):
    values = [int(value) for value in args]
    if not values:
        raise SystemExit("stats.py: no values")
    return values


def groups_of(args):
    groups, current = [], None
    for arg in args:
        if arg == "--":
            current = []
            groups.append(current)
        elif current is not None:
            current.append(arg)
    return [values_of(group) for group in groups]


def main(args):
    if len(args) >= 4 and args[0] == "compare" and "--" in args:
        split = args.index("--")
        cell, names = args[1], args[2:split]
        groups = groups_of(args[split:])
        if len(names) < 2 or len(groups) != len(names):
            raise SystemExit(__doc__)
        for name, values in zip(names, groups):
            print(row([cell, name], values))
        ratio = statistics.median(groups[0]) / statistics.median(groups[1])
        print(f"| {cell} | ratio {names[0]} ÷ {names[1]} | {ratio:.2f} | | | |")
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
