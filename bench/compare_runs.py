#!/usr/bin/env python3
"""Reports and traces of many blocks on every model, saved from one tolm binary and compared with
another: a change meant to leave the output alone must give identical files.

    python3 bench/fixtures.py /tmp/fix                                      # the blocks
    python3 bench/compare_runs.py save  OLD_TOLM /tmp/fix /tmp/old-out      # before the change
    python3 bench/compare_runs.py check NEW_TOLM /tmp/fix /tmp/old-out      # after it

Each block of FIXTURES/blocks and FIXTURES/loops (the same blocks closed by a branch) runs on WRN,
LRK, KTE and KTX with the full report; every tenth block of each also writes a trace (default window
and a 400-cycle one). The build date of the version line and the date-time prefix of standard-error
lines are left out of the comparison. `check` prints every difference and ends with status 1 when
there is one.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

MODELS = ("WRN", "LRK", "KTE", "KTX")
DATE = re.compile(rb"build date: \S+")
PREFIX = re.compile(rb"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d ", re.M)


FOLDERS = ("blocks", "loops")


def jobs(fixtures):
    for folder in FOLDERS:
        blocks = sorted(os.listdir(os.path.join(fixtures, folder)))
        for index, name in enumerate(blocks):
            for model in MODELS:
                yield (folder, name, model, None)
                if index % 10 == 0:
                    yield (folder, name, model, "150")
                    yield (folder, name, model, "400")


def run(tolm, fixtures, job):
    folder, name, model, window = job
    path = os.path.join(fixtures, folder, name)
    with tempfile.TemporaryDirectory() as tmp:
        args = [tolm, "-arch", model]
        trace = os.path.join(tmp, "trace.txt")
        if window:
            args += ["-trace", trace, "-trace-cycle-count", window]
        p = subprocess.run(args + [path], capture_output=True, timeout=600)
        out = b"status %d\n" % p.returncode + DATE.sub(b"build date: -", p.stdout)
        out += b"--- stderr\n" + PREFIX.sub(b"", p.stderr)
        if window:
            out += b"--- trace\n" + (open(trace, "rb").read() if os.path.exists(trace) else b"(none)\n")
    key = "%s%s.%s%s.txt" % ("" if folder == "blocks" else folder + "-", name, model,
                             "" if window is None else ".trace" + window)
    return key, out


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("save", "check"):
        sys.exit(__doc__)
    mode, tolm, fixtures, outdir = sys.argv[1:]
    tolm = os.path.abspath(tolm)
    os.makedirs(outdir, exist_ok=True)
    differ = 0
    total = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for key, out in pool.map(lambda j: run(tolm, fixtures, j), jobs(fixtures)):
            total += 1
            path = os.path.join(outdir, key)
            if mode == "save":
                with open(path, "wb") as f:
                    f.write(out)
                continue
            old = open(path, "rb").read() if os.path.exists(path) else None
            if old != out:
                differ += 1
                print("DIFFERS:", key)
    print("%d runs, %d differ" % (total, differ) if mode == "check" else "%d runs saved" % total)
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
