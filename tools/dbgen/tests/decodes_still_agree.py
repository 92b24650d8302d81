#!/usr/bin/env python3
"""Every measured row the stored forms files record as decoded must still decode to the same
iform, with the same memory action and width: a decoder change that moves a form would
otherwise leave the databases indexed by stale numbers without anyone noticing. Rows that
decode now but did not then are only counted (refresh the tables to take them in).
Run by CTest with the path of the decode_forms program."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..")))

from dbgen.tables import Decoded  # noqa: E402

FORMS = os.path.normpath(os.path.join(HERE, "..", "data", "forms"))


def main():
    prog = sys.argv[1]
    stored = {}
    for name in sorted(os.listdir(FORMS)):
        with open(os.path.join(FORMS, name), encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                cols = line.rstrip("\n").split("\t")
                if cols[4] != "-":
                    stored.setdefault(cols[4], (name, cols[1], Decoded.parse(cols[5])))
    hexes = sorted(stored)
    with tempfile.NamedTemporaryFile("w", suffix=".hex", delete=False) as f:
        f.write("\n".join(hexes) + "\n")
    try:
        r = subprocess.run([prog, f.name], capture_output=True, text=True, timeout=300)
    finally:
        os.unlink(f.name)
    if r.returncode != 0:
        sys.exit(f"decode_forms failed: {r.stderr}")
    now = [Decoded.parse(" ".join(line.split("\t"))) for line in r.stdout.splitlines()]
    if len(now) != len(hexes):
        sys.exit("decode_forms answered the wrong number of lines")
    moved, newly = [], 0
    for hx, d in zip(hexes, now):
        model, row, then = stored[hx]
        if then.ok:
            if not d.ok or (d.iform, d.mem_action, d.mem_bits) != (then.iform, then.mem_action, then.mem_bits):
                moved.append(f"{model} {row} ({hx}): was {then.text()}, now {d.text()}")
        elif d.ok:
            newly += 1
    for m in moved[:50]:
        print("moved:", m)
    print(f"{len(hexes)} machine codes, {len(moved)} decode differently, {newly} decode now but are not in the "
          "tables yet" + (" (run python3 tools/dbgen/generate.py --refresh --decoder <decode_forms>)" if newly else ""))
    sys.exit(1 if moved else 0)


if __name__ == "__main__":
    main()
