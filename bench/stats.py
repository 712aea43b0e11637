#!/usr/bin/env python3
"""Figures of the benchmarks' runs, in milliseconds, for the tables that scripts/bench prints.

    stats.py row CELL... -- VALUE...
        a Markdown row: the cells, then the median (of an even count, the mean of the middle
        two), the range "min–max" and every value in the order measured
    stats.py compare CELL NAME_A NAME_B -- A... -- B...
        two programs measured the same way: a row of each, its cells CELL and its name, and a
        row of the ratio of their medians, A / B with two decimals
"""
import statistics
import sys


def median(values):
    return int(statistics.median(values))


def row(cells, values, middle):
    spread = f"{min(values)}–{max(values)}"
    runs = " ".join(str(value) for value in values)
    return "| " + " | ".join([*cells, str(middle), spread, runs]) + " |"


def values_of(args):
    values = [int(value) for value in args]
    if not values:
        raise SystemExit("stats.py: no values")
    return values


def main(args):
    if len(args) >= 3 and args[0] == "row" and "--" in args:
        split = args.index("--")
        values = values_of(args[split + 1:])
        print(row(args[1:split], values, median(values)))
    elif len(args) >= 7 and args[0] == "compare" and args[4] == "--" and "--" in args[5:]:
        cell, name_a, name_b = args[1:4]
        split = args.index("--", 5)
        a, b = values_of(args[5:split]), values_of(args[split + 1:])
        median_a, median_b = median(a), median(b)
        print(row([cell, name_a], a, median_a))
        print(row([cell, name_b], b, median_b))
        print(f"| {cell} | ratio | {median_a / median_b:.2f} | | |")
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
