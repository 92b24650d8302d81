#!/usr/bin/env python3
"""Prints what the template data holds, for comparing with the design's totals:

    python3 decoder/gen/tools/template_counts.py

templates storing a broadcast code, operand chain functions with a broadcast step, attribute numbers
on no template, distinct attribute sets, empty simple flag records, flag-action pairs. The generator
runs as usual, but a failed check is printed instead of stopping it, so the counts can be read while
the data is being changed.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

import generate  # noqa: E402


def main():
    failures = []
    generate.Context.check = lambda self, cond, message: cond or failures.append(message)
    ctx = generate.run_steps()
    templates = ctx.shared["templates"]
    attrs = {name: num for num, name in ctx.shared["numbers"]["attribute"]}
    flags = {}
    for line in open(ctx.data("flags.tsv")):
        if line.strip() and not line.startswith("#"):
            num, name, _, actions = line.rstrip("\n").split("\t")
            flags[int(num)] = len(actions.split())
    bcast = [t for t in templates.values() if any(f == "bcast" for f, _, _ in t.ochain)]
    used = {attrs[a] for t in templates.values() for a in t.attrs}
    sets = {tuple(sorted(t.attrs)) for t in templates.values()}
    n_records = max(flags) + 1
    print(f"templates storing bcast: {len(bcast)}")
    print(f"operand chain functions with a bcast step: {len({t.ochain for t in bcast})}")
    print(f"attribute numbers 1-86 on no template: {len([n for n in range(1, 87) if n not in used])} "
          f"{[n for n in range(1, 87) if n not in used]}")
    print(f"attribute sets (row 0 the empty set included): {len(sets | {()})}")
    print(f"empty simple flag records (of {n_records}, record 0 aside): "
          f"{[n for n in range(1, n_records) if not flags.get(n)]}")
    print(f"flag-action pairs: {sum(flags.values())}")
    for m in failures:
        print(f"check failed: {m}")


if __name__ == "__main__":
    main()
