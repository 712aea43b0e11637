#!/usr/bin/env python3
"""Figures of the benchmarks' runs, in milliseconds, for the tables that scripts/bench prints.

    stats.py median VALUE...          the median (of an even count, the mean of the middle two)
    stats.py row CELL... -- VALUE...  a Markdown row: the cells, then the median, the range
                                      "min–max" and every value in the order measured
    stats.py ratio A B                A / B with two decimals
"""
import statistics
import sys


def median(values):
    return int(statistics.median(values))


def row(cells, values):
    spread = f"{min(values)}–{max(values)}"
    runs = " ".join(str(value) for value in values)
    return "| " + " | ".join([*cells, str(median(values)), spread, runs]) + " |"


def main(args):
    if len(args) >= 2 and args[0] == "median":
        print(median([int(value) for value in args[1:]]))
    elif len(args) >= 3 and args[0] == "row" and "--" in args:
        split = args.index("--")
        values = [int(value) for value in args[split + 1:]]
        if not values:
            raise SystemExit("stats.py row: no values")
        print(row(args[1:split], values))
    elif len(args) == 3 and args[0] == "ratio":
        print(f"{float(args[1]) / float(args[2]):.2f}")
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
