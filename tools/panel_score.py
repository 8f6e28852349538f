#!/usr/bin/env python3
"""Scores a panel of simulated respondents who answered forms from panel_form.py.

    python3 tools/panel_score.py --traits TRAITS.csv --answers DIR KEY_OR_PATTERN...

DIR holds persona_NN.txt for each id NN of TRAITS.csv, one line per item,
"N А" or "N Б" (Latin A/B and "N: А" are read too). A persona's key is the
one KEY_OR_PATTERN naming an existing file once {id} becomes NN, so
forms/form_{id}.key.json gives each persona a form of its own.
"""

import argparse
import csv
import json
import math
import os
import re
import statistics
import sys

BLOCKS = {1: "rational", 2: "logic", 3: "sensing", 4: "extravert"}
TRAITS = ["sociable", "tidy", "warm", "novelty", "sex"]
ANSWER = re.compile(r"(\d+)\s*[:.]?\s*([АБAB])", re.IGNORECASE)
LETTER = {"А": "А", "A": "А", "Б": "Б", "B": "Б"}


def block_of(code):
    return (code - 1) // 36 + 1


def find_key(id_, patterns):
    names = [p.replace("{id}", id_) for p in patterns]
    found = [n for n in names if os.path.isfile(n)]
    if len(found) != 1:
        raise ValueError(f"persona {id_}: want one key file, found"
                         f" {len(found)} of {', '.join(names)}")
    with open(found[0], encoding="utf-8") as f:
        return {int(n): codes for n, codes in json.load(f).items()}


def read_answers(path, key):
    """Item number -> chosen code; every problem found is raised together."""
    chosen, problems = {}, []
    with open(path, encoding="utf-8-sig") as f:
        for number, line in enumerate(f, 1):
            if not line.strip():
                continue
            match = ANSWER.fullmatch(line.strip())
            if not match:
                problems.append(f"line {number}: cannot read {line.strip()!r}")
                continue
            item = int(match[1])
            if item not in key:
                problems.append(f"line {number}: no item {item} on the form")
            elif item in chosen:
                problems.append(f"line {number}: item {item} answered again")
            else:
                chosen[item] = key[item][LETTER[match[2].upper()]]
    missing = sorted(set(key) - set(chosen))
    if missing:
        problems.append(f"items not answered: {' '.join(map(str, missing))}")
    if problems:
        raise ValueError("\n  ".join([path] + problems))
    return chosen


def pearson(xs, ys):
    """Rounded as printed, so a verdict never disagrees with the number
    shown; None when a side does not vary and r is undefined."""
    try:
        return round(statistics.correlation(xs, ys), 2)
    except statistics.StatisticsError:
        return None


def fmt(r):
    return "  n/a" if r is None else f"{r:+.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--traits", required=True)
    parser.add_argument("--answers", required=True)
    parser.add_argument("keys", nargs="+", metavar="KEY_OR_PATTERN")
    args = parser.parse_args()

    with open(args.traits, encoding="utf-8-sig", newline="") as f:
        personas = list(csv.DictReader(f))
    for p in personas:
        p["sex"] = 1 if p["sex"].strip().upper() == "F" else 0
        for column in list(BLOCKS.values()) + TRAITS[:-1]:
            p[column] = int(p[column])

    # counts[id][block] = (first-pole choices, pairs of that block on the form)
    counts, problems = {}, []
    for p in personas:
        try:
            key = find_key(p["id"], args.keys)
            chosen = read_answers(
                os.path.join(args.answers, f"persona_{p['id']}.txt"), key)
        except (OSError, ValueError) as error:
            problems.append(str(error))
            continue
        tally = {}
        for code in chosen.values():
            first, pairs = tally.get(block_of(code), (0, 0))
            tally[block_of(code)] = (first + code % 2, pairs + 1)
        counts[p["id"]] = tally
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(1)

    blocks = sorted({b for tally in counts.values() for b in tally})
    print("id  type " + "".join(f"{BLOCKS[b]:>10}" for b in blocks))
    for p in personas:
        tally = counts[p["id"]]
        cells = [f"{tally[b][0]}/{tally[b][1]}" if b in tally else "-"
                 for b in blocks]
        print(f"{p['id']:<3} {p['type']:<4} " + "".join(f"{c:>10}" for c in cells))

    verdicts, whole = [], {p["id"]: True for p in personas}
    for b in blocks:
        name = BLOCKS[b]
        group = [p for p in personas if b in counts[p["id"]]]
        firsts = [counts[p["id"]][b][0] for p in group]
        own = pearson(firsts, [p[name] for p in group])
        traits = {t: pearson(firsts, [p[t] for p in group]) for t in TRAITS}
        # A tie goes to the first pole, as the program scores it.
        recovered = 0
        for p in group:
            first, pairs = counts[p["id"]][b]
            hit = int(2 * first >= pairs) == p[name]
            recovered += hit
            whole[p["id"]] &= hit
        print(f"\n{name} (n={len(group)}): r own {fmt(own)}; "
              + ", ".join(f"{t} {fmt(r)}" for t, r in traits.items())
              + f"; recovered {recovered}/{len(group)}")
        worst = max(traits, key=lambda t: abs(traits[t] or 0))
        need = math.ceil(len(group) * 7 / 8)
        verdicts += [
            (own is not None and own >= 0.80, f"{name}: own r {fmt(own)} >= +0.80"),
            (abs(traits[worst] or 0) <= 0.30,
             f"{name}: largest |trait r| {worst} {fmt(traits[worst])} <= 0.30"),
            (recovered >= need,
             f"{name}: recovered {recovered} >= {need} of {len(group)}"),
        ]

    complete = [p for p in personas if len(counts[p["id"]]) == 4]
    if complete:
        types = sum(whole[p["id"]] for p in complete)
        need = math.ceil(len(complete) * 5 / 8)
        print(f"\nwhole type recovered: {types}/{len(complete)}")
        verdicts.append((types >= need, f"type: {types} >= {need} of {len(complete)}"))
    print()
    for ok, text in verdicts:
        print("PASS" if ok else "FAIL", text)


if __name__ == "__main__":
    main()
