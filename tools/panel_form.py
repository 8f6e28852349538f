#!/usr/bin/env python3
"""Makes a questionnaire form for a simulated respondent from a statement bank.

    python3 tools/panel_form.py BANK OUT_PREFIX --seed N [--block 1..4]

Writes OUT_PREFIX.txt, the form in UTF-8 with the pairs and the two statements
of each pair in a seeded random order and no codes, so the respondent cannot
tell which pole a statement stands for; and OUT_PREFIX.key.json, which maps
each item number to the codes behind А and Б for tools/panel_score.py.
"""

import argparse
import json
import os
import random
import re
import sys

BLOCK_NAMES = {1: "rational", 2: "logic", 3: "sensing", 4: "extravert"}
STATEMENT = re.compile(r"(\d+)\. (.+)")
INSTRUCTION = (
    "В каждой паре выберите одно утверждение, А или Б, которое лучше подходит"
    " к вам, и ответьте на каждую пару: по строке на пару, номер и буква,"
    " например «1 А»."
)


def block_of(code):
    """1 for codes 1-36, 2 for 37-72, 3 for 73-108, 4 for 109-144."""
    return (code - 1) // 36 + 1


def read_bank(path):
    """The bank's pairs as ((code, text), (code, text)), in file order."""
    statements = []
    with open(path, encoding="cp1251") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith(";"):
            continue
        match = STATEMENT.fullmatch(line)
        if not match or not 1 <= int(match[1]) <= 144:
            sys.exit(f"{path}:{number}: not a statement line: {line!r}")
        statements.append((int(match[1]), match[2]))
    if len(statements) % 2:
        sys.exit(f"{path}: odd number of statements, the last has no pair")
    pairs = list(zip(statements[0::2], statements[1::2]))
    # The scorer counts odd codes as the first pole, so each pair must
    # hold one odd and one even code of one block.
    for (a, _), (b, _) in pairs:
        if a % 2 == b % 2 or block_of(a) != block_of(b):
            sys.exit(f"{path}: codes {a} and {b} do not make a pair")
    return pairs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("bank")
    parser.add_argument("out_prefix")
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--block", type=int, choices=range(1, 5))
    args = parser.parse_args()

    pairs = read_bank(args.bank)
    if args.block:
        pairs = [p for p in pairs if block_of(p[0][0]) == args.block]
    if not pairs:
        sys.exit(f"{args.bank}: no pairs to put on the form")
    rng = random.Random(args.seed)
    rng.shuffle(pairs)
    items = [p if rng.random() < 0.5 else (p[1], p[0]) for p in pairs]

    lines = [INSTRUCTION, ""]
    key = {}
    for number, (a, b) in enumerate(items, 1):
        lines += [f"{number}. А) {a[1]}", f"   Б) {b[1]}", ""]
        key[str(number)] = {"А": a[0], "Б": b[0]}
    folder = os.path.dirname(args.out_prefix)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(args.out_prefix + ".txt", "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    # One item to a line, so the key reads beside the form.
    with open(args.out_prefix + ".key.json", "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join(
            f" {json.dumps(n)}: {json.dumps(c, ensure_ascii=False)}"
            for n, c in key.items()) + "\n}\n")

    # A coin per pair can leave most first poles under one letter; a
    # respondent leaning to А would then shift the count, so show the split.
    for block in sorted({block_of(a[0]) for a, _ in items}):
        in_block = [(a, b) for a, b in items if block_of(a[0]) == block]
        under_a = sum(a[0] % 2 for a, _ in in_block)
        print(f"{BLOCK_NAMES[block]}: {len(in_block)} items,"
              f" first pole under А in {under_a}")


if __name__ == "__main__":
    main()
