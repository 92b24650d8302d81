#!/usr/bin/env python3
"""Accuracy of tolm's block throughput against measured basic blocks.

    python3 tools/accuracy/accuracy.py --tolm build/tolm/tolm \\
        --blocks ../shared/data/blocks/skl.csv --models KTE [--limit 2000] \\
        [--csv out.csv] [--plot out.png] [--jobs N]

The blocks file is a CSV with the columns `hex` (the block's machine code, 64-bit mode) and
`cycles_per_iteration` (its measured throughput); a file without them, or with a throughput that
is not a number, ends the program with status 2 and a message that names the columns it needs and
those it found. Blocks measured below 0.25 cycles are left out
(they are measurement artefacts); --limit keeps the first N of the remaining ones. Every block is
wrapped in the two markers, written to a raw file and run through `tolm -arch MODEL -reduceout`,
one process per block on every core. Per model the program prints the blocks analysed and failed
(with the reasons), the mean and median absolute percentage error, the shares within 10% and 25%,
Kendall's tau-b between measured and predicted, and the signed bias (mean of (predicted -
measured) / measured), overall and split by the bottleneck tolm reports; then the distribution of
the loop counts (a run that reaches --max-loop-count, the configuration's MaxLoopCount, did not
converge) and the converged runs whose block throughput is below their busiest port's cycles per
iteration beyond the rounding of the report (a port takes one uop a cycle, so no steady state is
faster). Without --limit every block of the file runs. --csv writes one row per block and model;
--plot draws predicted against measured on log axes (needs matplotlib; skipped with a warning
without it).

Quality gate (a CTest): --gate DIR runs `DIR/skl.csv` on KTE and KTX and `DIR/hsw.csv` on WRN and
LRK (the samples present) and fails (exit 1) when a model's MAPE is more than --slack points (0.5)
above the figure recorded in `DIR/figures.json`, when a block fails, or when a converged run claims
fewer cycles than its busiest port. --gate DIR --record writes the figures instead.
"""
import argparse
import concurrent.futures
import csv
import json
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading

START_MARKER = bytes.fromhex("bb6f000000646790")
END_MARKER = bytes.fromhex("bbde000000646790")
MIN_MEASURED = 0.25
# The built-in configuration's MaxLoopCount: a run that reports this minus 1 did not converge.
DEFAULT_MAX_LOOP_COUNT = 600
MODELS = ("WRN", "LRK", "KTE", "KTX")
# The gate's sample file per model: Skylake-generation blocks for KTE and KTX, Haswell-generation
# blocks for WRN and LRK.
GATE_SAMPLES = {"KTE": "skl.csv", "KTX": "skl.csv", "WRN": "hsw.csv", "LRK": "hsw.csv"}

_THROUGHPUT = re.compile(r"Block Throughput:\s*([-+0-9.eEinfa]+)\s*Cycles\s*Throughput Bottleneck:\s*(.*?)\s*$",
                         re.M)
_UNSUPPORTED_ROW = re.compile(r"^\|\s*\d+[*^F#@]*X", re.M)
_LOOP_COUNT = re.compile(r"^Loop Count:\s*(-?\d+)\s*$", re.M)
_PORT_CYCLES = re.compile(r"^\| Cycles \|([ 0-9.|]*)\|\s*$", re.M)
_DATE_PREFIX = re.compile(r"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\s*")


BLOCK_COLUMNS = ("hex", "cycles_per_iteration")


class BlocksFileError(Exception):
    """A CSV file the tool cannot read; the message says why."""


def require_columns(path, kind, found, needed):
    """Raises BlocksFileError naming the columns `kind` needs and those the file has."""
    found = found or []
    missing = [c for c in needed if c not in found]
    if missing:
        raise BlocksFileError(f"{path}: {kind} needs the columns {', '.join(needed)}; missing "
                              f"{', '.join(missing)}; found {', '.join(found) if found else 'no header'}")


def read_blocks(path, limit=None):
    """(usable blocks as [(index, hex, measured)], number left out below MIN_MEASURED).

    The index is the block's row number in the file (0 for the first data row). Raises
    BlocksFileError when a column is missing or a throughput is not a number."""
    blocks, low = [], 0
    with open(path, newline="") as f:
        reader = csv.DictReader(f)
        require_columns(path, "a blocks file", reader.fieldnames, BLOCK_COLUMNS)
        for i, row in enumerate(reader):
            try:
                measured = float(row["cycles_per_iteration"])
            except (TypeError, ValueError):
                raise BlocksFileError(f"{path}: data row {i + 1}: cycles_per_iteration "
                                      f"{row['cycles_per_iteration']!r} is not a number") from None
            if measured < MIN_MEASURED:
                low += 1
                continue
            blocks.append((i, (row["hex"] or "").strip(), measured))
            if limit is not None and len(blocks) >= limit:
                break
    return blocks, low


def wrap(hex_bytes):
    """The raw file tolm reads: start marker, the block, end marker."""
    return START_MARKER + bytes.fromhex(hex_bytes) + END_MARKER


def parse_report(text):
    """(throughput, bottleneck, unsupported instruction rows, loop count, busiest port) from a report,
    or None. The loop count and the busiest port (the most cycles per iteration on one of the ports
    0 to 7) are None when the report lacks them."""
    m = _THROUGHPUT.search(text)
    if not m:
        return None
    try:
        tp = float(m.group(1))
    except ValueError:
        return None
    loops = _LOOP_COUNT.search(text)
    ports = _PORT_CYCLES.search(text)
    busiest = None
    if ports:
        # Port 0, the divider, port 1, port 2, load unit 0, port 3, load unit 1, ports 4 to 7.
        cells = [float(x) for x in re.findall(r"\d+\.\d+", ports.group(1))]
        if len(cells) == 11:
            busiest = max(cells[i] for i in (0, 2, 3, 5, 7, 8, 9, 10))
    return (tp, m.group(2), len(_UNSUPPORTED_ROW.findall(text)), int(loops.group(1)) if loops else None, busiest)


def run_block(tolm, model, hex_bytes, workdir, timeout):
    """One block through tolm: dict with predicted, bottleneck, unsupported, error (None when fine)."""
    fd, path = tempfile.mkstemp(suffix=".bin", dir=workdir)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(wrap(hex_bytes))
        try:
            p = subprocess.run([tolm, "-arch", model, "-reduceout", path], capture_output=True,
                               timeout=timeout)
        except subprocess.TimeoutExpired:
            return {"error": f"timeout after {timeout:g} s"}
    finally:
        os.unlink(path)
    out = p.stdout.decode("utf-8", "replace")
    if p.returncode != 0:
        lines = [ln for ln in p.stderr.decode("utf-8", "replace").splitlines() if ln.strip()]
        why = _DATE_PREFIX.sub("", lines[-1]) if lines else "no message"
        return {"error": f"exit {p.returncode}: {why}"[:160]}
    parsed = parse_report(out)
    if parsed is None:
        return {"error": "no block throughput in the report"}
    tp, bottleneck, unsupported, loop_count, busiest = parsed
    if not tp > 0 or math.isinf(tp):
        return {"error": f"block throughput {tp}"}
    return {"predicted": tp, "bottleneck": bottleneck, "unsupported": unsupported, "loop_count": loop_count,
            "busiest_port": busiest, "error": None}


class Progress:
    """A one-line progress bar on stderr."""

    def __init__(self, total, label, enabled):
        self.total, self.label, self.enabled = total, label, enabled and total > 0
        self.done, self.lock, self.shown = 0, threading.Lock(), -1

    def step(self):
        with self.lock:
            self.done += 1
            if not self.enabled:
                return
            pct = self.done * 100 // self.total
            if pct == self.shown and self.done != self.total:
                return
            self.shown = pct
            bar = "#" * (pct * 40 // 100)
            sys.stderr.write(f"\r{self.label} [{bar:<40}] {self.done}/{self.total}")
            if self.done == self.total:
                sys.stderr.write("\n")
            sys.stderr.flush()


def run_all(tolm, jobs_list, jobs, timeout, progress=True, label=""):
    """Runs every (model, block) of jobs_list; answers the result dicts in the same order."""
    results = [None] * len(jobs_list)
    bar = Progress(len(jobs_list), label, progress)
    with tempfile.TemporaryDirectory(prefix="tolm-acc-") as workdir, \
            concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(run_block, tolm, model, block[1], workdir, timeout): k
                   for k, (model, block) in enumerate(jobs_list)}
        for fut in concurrent.futures.as_completed(futures):
            k = futures[fut]
            model, (index, hex_bytes, measured) = jobs_list[k]
            r = fut.result()
            r.update(model=model, index=index, hex=hex_bytes, measured=measured)
            if r["error"] is None:
                r["ape"] = abs(r["predicted"] - measured) / measured
                r["signed"] = (r["predicted"] - measured) / measured
            results[k] = r
            bar.step()
    return results


def kendall_tau_b(xs, ys):
    """Kendall's tau-b of two equally long sequences, ties counted, in O(n log n)."""
    n = len(xs)
    if n < 2:
        return float("nan")
    pairs = sorted(zip(xs, ys))
    n0 = n * (n - 1) // 2

    def tied_pairs(values):
        total, run = 0, 1
        for a, b in zip(values, values[1:]):
            if a == b:
                run += 1
            else:
                total += run * (run - 1) // 2
                run = 1
        return total + run * (run - 1) // 2

    n1 = tied_pairs([p[0] for p in pairs])
    n3 = tied_pairs(pairs)
    ys_sorted = [p[1] for p in pairs]

    # Discordant pairs are the inversions of y once the pairs are sorted by (x, y).
    def sort_count(a):
        if len(a) < 2:
            return a, 0
        mid = len(a) // 2
        left, cl = sort_count(a[:mid])
        right, cr = sort_count(a[mid:])
        merged, swaps, i, j = [], cl + cr, 0, 0
        while i < len(left) and j < len(right):
            if right[j] < left[i]:
                merged.append(right[j])
                swaps += len(left) - i
                j += 1
            else:
                merged.append(left[i])
                i += 1
        merged.extend(left[i:])
        merged.extend(right[j:])
        return merged, swaps

    ys_merged, discordant = sort_count(ys_sorted)
    n2 = tied_pairs(ys_merged)
    concordant_minus_discordant = n0 - n1 - n2 + n3 - 2 * discordant
    denom = math.sqrt((n0 - n1) * (n0 - n2))
    return concordant_minus_discordant / denom if denom else float("nan")


def summarize(rows):
    """Figures of the analysed rows (each with measured, predicted, ape, signed)."""
    if not rows:
        return {"n": 0}
    apes = [r["ape"] for r in rows]
    return {
        "n": len(rows),
        "mape": 100 * statistics.fmean(apes),
        "median_ape": 100 * statistics.median(apes),
        "within10": 100 * sum(a <= 0.10 for a in apes) / len(apes),
        "within25": 100 * sum(a <= 0.25 for a in apes) / len(apes),
        "tau": kendall_tau_b([r["measured"] for r in rows], [r["predicted"] for r in rows]),
        "bias": 100 * statistics.fmean(r["signed"] for r in rows),
        "under": 100 * sum(r["signed"] < 0 for r in rows) / len(rows),
    }


def format_figures(name, s):
    if s["n"] == 0:
        return f"  {name:<22} {0:>6}"
    return (f"  {name:<22} {s['n']:>6} {s['mape']:>7.2f}% {s['median_ape']:>7.2f}% {s['within10']:>6.1f}% "
            f"{s['within25']:>6.1f}% {s['tau']:>7.4f} {s['bias']:>+7.2f}% {s['under']:>6.1f}%")


def loop_count_figures(rows, cap):
    """The loop counts of the analysed rows: quantiles, runs per range, and runs that reached the cap
    (a run that never converges issues `cap` iterations and reports `cap` - 1)."""
    counts = sorted(r["loop_count"] for r in rows if r.get("loop_count") is not None)
    if not counts:
        return None
    q = lambda f: counts[min(len(counts) - 1, int(f * len(counts)))]
    edges = [0, 50, 100, 200, 400, cap - 1]
    ranges = []
    for lo, hi in zip(edges, edges[1:]):
        ranges.append((f"{lo}-{hi - 1}", sum(lo <= c < hi for c in counts)))
    ranges.append((f"{cap - 1}+", sum(c >= cap - 1 for c in counts)))
    return {"min": counts[0], "median": q(0.5), "p90": q(0.9), "p99": q(0.99), "max": counts[-1],
            "ranges": ranges, "at_cap": ranges[-1][1]}


# The report prints the block throughput with two decimals and the ports with one: a converged run
# certainly claims fewer cycles than its busiest port only below it by more than both roundings.
PORT_ROUNDING = 0.05 + 0.005


def port_bound_violations(rows, cap):
    """Converged runs (loop count below cap - 1) whose block throughput is below their busiest port."""
    return [r for r in rows if r.get("loop_count") is not None and r["loop_count"] < cap - 1
            and r.get("busiest_port") is not None and r["predicted"] + PORT_ROUNDING < r["busiest_port"]]


HEADER = (f"  {'':<22} {'blocks':>6} {'MAPE':>8} {'median':>8} {'<=10%':>7} {'<=25%':>7} {'tau':>7} "
          f"{'bias':>8} {'under':>7}")


def report(model, source, results, left_out, out=None, cap=None):
    """Prints one model's figures; answers the overall summary."""
    out = out or sys.stdout
    ok = [r for r in results if r["error"] is None]
    failed = [r for r in results if r["error"] is not None]
    print(f"{model} on {source}: {len(ok)} analysed, {len(failed)} failed, "
          f"{left_out} left out (measured below {MIN_MEASURED} cycles)", file=out)
    unsupported = sum(1 for r in ok if r["unsupported"])
    if unsupported:
        print(f"  {unsupported} analysed blocks hold instructions tolm does not support (marked X)", file=out)
    reasons = {}
    for r in failed:
        reasons.setdefault(r["error"], []).append(r["index"])
    for why, idx in sorted(reasons.items(), key=lambda kv: -len(kv[1])):
        shown = ", ".join(str(i) for i in idx[:8]) + (", ..." if len(idx) > 8 else "")
        print(f"  failed {len(idx)}x: {why} (rows {shown})", file=out)
    print(HEADER, file=out)
    overall = summarize(ok)
    print(format_figures("all", overall), file=out)
    by_bottleneck = {}
    for r in ok:
        by_bottleneck.setdefault(r["bottleneck"], []).append(r)
    for name in sorted(by_bottleneck, key=lambda b: -len(by_bottleneck[b])):
        print(format_figures(name, summarize(by_bottleneck[name])), file=out)
    cap = cap or DEFAULT_MAX_LOOP_COUNT
    loops = loop_count_figures(ok, cap)
    if loops:
        print(f"  loop count: min {loops['min']}, median {loops['median']}, 90% {loops['p90']}, 99% {loops['p99']}, "
              f"max {loops['max']}; by range " + ", ".join(f"{name}: {n}" for name, n in loops["ranges"]), file=out)
        below = port_bound_violations(ok, cap)
        shown = ", ".join(str(r["index"]) for r in below[:8]) + (", ..." if len(below) > 8 else "")
        print(f"  converged runs claiming fewer cycles than their busiest port: {len(below)}"
              + (f" (rows {shown})" if below else ""), file=out)
        overall["port_bound_violations"] = len(below)
        overall["at_cap"] = loops["at_cap"]
    print(file=out)
    overall["failed"] = len(failed)
    return overall


# The columns read_csv needs; write_csv puts loop_count and busiest_port before error.
RESULT_COLUMNS = ("model", "row", "hex", "measured", "predicted", "ape", "signed_error", "bottleneck",
                  "unsupported", "error")


def write_csv(path, results):
    with open(path, "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(RESULT_COLUMNS[:-1] + ("loop_count", "busiest_port", "error"))
        for r in results:
            ok = r["error"] is None
            w.writerow([r["model"], r["index"], r["hex"], r["measured"],
                        r["predicted"] if ok else "", f"{r['ape']:.6f}" if ok else "",
                        f"{r['signed']:.6f}" if ok else "", r.get("bottleneck", ""),
                        r.get("unsupported", ""), r.get("loop_count", ""), r.get("busiest_port", ""),
                        r["error"] or ""])


SYSTEM_PYTHON = "/usr/bin/python3"


def plot(path, results, models):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        # Another Python may come first on the path; Debian's python3-matplotlib is for the system one.
        if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
            with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False) as f:
                tmp = f.name
            try:
                write_csv(tmp, results)
                p = subprocess.run([SYSTEM_PYTHON, os.path.abspath(__file__), "--plot-from", tmp, "--plot", path,
                                    "--models", ",".join(models)])
                if p.returncode == 0 and os.path.exists(path):
                    return True
            finally:
                os.unlink(tmp)
        print("warning: matplotlib is not installed (apt-get install python3-matplotlib); no plot written",
              file=sys.stderr)
        return False
    fig, axes = plt.subplots(1, len(models), figsize=(6 * len(models), 6), squeeze=False)
    for ax, model in zip(axes[0], models):
        ok = [r for r in results if r["model"] == model and r["error"] is None]
        if not ok:
            continue
        xs = [r["measured"] for r in ok]
        ys = [r["predicted"] for r in ok]
        ax.scatter(xs, ys, s=4, alpha=0.35, linewidths=0)
        lo, hi = min(xs + ys), max(xs + ys)
        ax.plot([lo, hi], [lo, hi], color="black", linewidth=0.8)
        for f in (0.75, 1.25):
            ax.plot([lo, hi], [lo * f, hi * f], color="grey", linewidth=0.5, linestyle="--")
        ax.set_xscale("log")
        ax.set_yscale("log")
        ax.set_xlabel("measured cycles per iteration")
        ax.set_ylabel("tolm block throughput")
        s = summarize(ok)
        ax.set_title(f"{model}: {s['n']} blocks, MAPE {s['mape']:.1f}%, tau {s['tau']:.3f}")
        ax.grid(True, which="both", linewidth=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    return True


def gate(args):
    """Runs the committed samples; compares (or records) each model's MAPE."""
    figures_path = os.path.join(args.gate, "figures.json")
    recorded = {}
    if os.path.exists(figures_path):
        with open(figures_path) as f:
            recorded = json.load(f)
    models = [m for m in MODELS if os.path.exists(os.path.join(args.gate, GATE_SAMPLES[m]))]
    if args.models:
        models = [m for m in models if m in args.models.split(",")]
    if not models:
        sys.exit(f"error: no sample ({', '.join(sorted(set(GATE_SAMPLES.values())))}) in {args.gate}")
    samples = {m: read_blocks(os.path.join(args.gate, GATE_SAMPLES[m])) for m in models}
    jobs_list = [(m, b) for m in models for b in samples[m][0]]
    results = run_all(args.tolm, jobs_list, args.jobs, args.timeout, not args.no_progress, "gate")
    figures, failures = dict(recorded), []
    for m in models:
        mine = [r for r in results if r["model"] == m]
        s = report(m, GATE_SAMPLES[m], mine, samples[m][1], cap=args.max_loop_count)
        if s["failed"]:
            failures.append(f"{m}: {s['failed']} blocks failed")
        if s.get("port_bound_violations"):
            failures.append(f"{m}: {s['port_bound_violations']} converged runs claim fewer cycles than their busiest port")
        if args.record:
            figures[m] = round(s["mape"], 3)
        elif m not in recorded:
            failures.append(f"{m}: no MAPE recorded in {figures_path}")
        elif s["mape"] > recorded[m] + args.slack:
            failures.append(f"{m}: MAPE {s['mape']:.3f}% is more than {args.slack} points above the recorded "
                            f"{recorded[m]:.3f}%")
        else:
            print(f"{m}: MAPE {s['mape']:.3f}% (recorded {recorded[m]:.3f}%, limit "
                  f"{recorded[m] + args.slack:.3f}%)")
    if args.record:
        with open(figures_path, "w") as f:
            json.dump(figures, f, indent=2, sort_keys=True)
            f.write("\n")
        print(f"recorded in {figures_path}: " + ", ".join(f"{m} {figures[m]}%" for m in models))
    for why in failures:
        print("FAIL " + why)
    return 1 if failures else 0


def write_sample(args):
    """Writes every k-th usable block of --blocks to --write-sample, --sample-size rows in all."""
    blocks, _ = read_blocks(args.blocks)
    step = max(1, len(blocks) // args.sample_size)
    chosen = blocks[::step][:args.sample_size]
    with open(args.write_sample, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["hex", "cycles_per_iteration"])
        for _, hex_bytes, measured in chosen:
            w.writerow([hex_bytes, f"{measured:g}"])
    print(f"{len(chosen)} blocks (one in {step} of the usable blocks of {args.blocks}) written to {args.write_sample}")
    return 0


def read_csv(path):
    """Per-block results back from a CSV written by write_csv (analysed blocks only)."""
    results = []
    with open(path, newline="") as f:
        reader = csv.DictReader(f)
        require_columns(path, "a per-block results file", reader.fieldnames, RESULT_COLUMNS)
        for row in reader:
            if row["error"]:
                continue
            results.append({"model": row["model"], "index": int(row["row"]), "hex": row["hex"],
                            "measured": float(row["measured"]), "predicted": float(row["predicted"]),
                            "ape": float(row["ape"]), "signed": float(row["signed_error"]),
                            "bottleneck": row["bottleneck"], "unsupported": row["unsupported"], "error": None})
    return results


def main(argv=None):
    try:
        return run_main(argv)
    except BlocksFileError as e:
        print(f"error: {e}", file=sys.stderr)
        return 2


def run_main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--tolm", help="the tolm program")
    ap.add_argument("--blocks", help="CSV of blocks (hex, cycles_per_iteration)")
    ap.add_argument("--models", help="comma-separated models (default KTE; with --gate every sample)")
    ap.add_argument("--limit", type=int, help="only the first N usable blocks")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="parallel tolm runs (all cores)")
    ap.add_argument("--timeout", type=float, default=120, help="seconds per block before it counts as failed")
    ap.add_argument("--csv", help="write per-block results here")
    ap.add_argument("--plot", help="write a scatter plot (PNG) here")
    ap.add_argument("--no-progress", action="store_true", help="no progress bar")
    ap.add_argument("--gate", metavar="DIR", help="quality gate over DIR/skl.csv (KTE, KTX), DIR/hsw.csv (WRN, LRK) and DIR/figures.json")
    ap.add_argument("--record", action="store_true", help="with --gate: record the MAPE figures")
    ap.add_argument("--slack", type=float, default=0.5, help="with --gate: allowed rise in MAPE points")
    ap.add_argument("--plot-from", metavar="CSV", help="only draw --plot from a per-block CSV of an earlier run")
    ap.add_argument("--write-sample", metavar="FILE", help="write a fixed sample of --blocks to FILE")
    ap.add_argument("--sample-size", type=int, default=300)
    ap.add_argument("--max-loop-count", type=int, default=DEFAULT_MAX_LOOP_COUNT,
                    help="the configuration's MaxLoopCount: a run reporting this minus 1 did not converge")
    args = ap.parse_args(argv)

    if args.write_sample:
        if not args.blocks:
            ap.error("--write-sample needs --blocks")
        return write_sample(args)
    if args.plot_from:
        if not args.plot:
            ap.error("--plot-from needs --plot")
        results = read_csv(args.plot_from)
        models = args.models.split(",") if args.models else sorted({r["model"] for r in results})
        return 0 if plot(args.plot, results, models) else 1
    if not args.tolm or not os.access(args.tolm, os.X_OK):
        ap.error("--tolm must name the tolm program")
    if args.gate:
        return gate(args)
    if not args.blocks:
        ap.error("--blocks is required")
    models = (args.models or "KTE").split(",")
    for m in models:
        if m not in MODELS:
            ap.error(f"unknown model {m}")
    blocks, low = read_blocks(args.blocks, args.limit)
    jobs_list = [(m, b) for m in models for b in blocks]
    results = run_all(args.tolm, jobs_list, args.jobs, args.timeout, not args.no_progress, "tolm")
    source = os.path.basename(args.blocks) + (f" (first {len(blocks)} usable)" if args.limit else "")
    any_failed = False
    for m in models:
        s = report(m, source, [r for r in results if r["model"] == m], low, cap=args.max_loop_count)
        any_failed |= s["failed"] > 0
    if args.csv:
        write_csv(args.csv, results)
        print(f"per-block results: {args.csv}")
    if args.plot and plot(args.plot, results, models):
        print(f"plot: {args.plot}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
