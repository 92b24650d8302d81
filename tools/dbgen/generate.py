#!/usr/bin/env python3
"""Builds the four per-model instruction databases.

    python3 tools/dbgen/generate.py --refresh --decoder build/tools/dbgen/decode_forms
        re-assembles every measured row with the GNU assembler, decodes the machine code with
        the project's decoder, stores both in tools/dbgen/data/forms/<MODEL>.tsv, and writes
        the tables and the coverage report
    python3 tools/dbgen/generate.py
        writes the tables (inst/itypes/generated/db_<MODEL>.cpp, and db_figures.cpp from
        data/form_figures.tsv) and tools/dbgen/coverage.md
        from the stored forms files, without running the assembler or the decoder
    python3 tools/dbgen/generate.py --check [--decoder build/tools/dbgen/decode_forms]
        fails (exit 1) when the committed tables or report differ from what the stored forms
        files give; with --decoder it also re-assembles and re-decodes every row, and fails when
        the stored forms files differ from that (naming the rows), so every file this script
        writes is checked against the script

Exit status 0 on success, 1 on a stale check or a failed hand-kept-row check, 2 on bad input.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from dbgen import MODELS, assemble, emit, figures, gaps, iforms, measurements, overrides, public, tables, uops  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(HERE, "data")
FORMS_DIR = os.path.join(DATA, "forms")
OUT_DIR = os.path.join(ROOT, "inst", "itypes", "generated")
REPORT = os.path.join(HERE, "coverage.md")
PUBLIC = os.path.join(DATA, "public_figures.tsv")
# Counts of the reference tables, for the coverage report: supported rows, rows per
# memory-access kind 0-11 (kind 9 unused) and per execution domain 0-5.
TARGET_SUPPORTED = {"LRK": 2690, "WRN": 2680, "KTE": 2694, "KTX": 5194}
TARGET_KINDS = {
    "LRK": [1610, 3106, 360, 407, 221, 38, 0, 179, 116, 0, 13, 0],
    "WRN": [1608, 3116, 350, 407, 221, 38, 0, 180, 117, 0, 13, 0],
    "KTE": [1637, 3079, 351, 409, 223, 38, 0, 180, 120, 0, 13, 0],
    "KTX": [2930, 558, 382, 782, 548, 38, 340, 180, 219, 0, 51, 22],
}
TARGET_DOMAINS = {
    "LRK": [4287, 6, 512, 637, 107, 501],
    "WRN": [4287, 6, 510, 637, 107, 503],
    "KTE": [4236, 6, 500, 800, 103, 405],
    "KTX": [1921, 16, 1146, 1565, 160, 1242],
}

FORMS_HEADER = (
    "# Measured rows of {model} with their checked machine code and what the decoder made of it.\n"
    "# Written by tools/dbgen/generate.py --refresh from data/measurements/{model}.csv and\n"
    "# {model}.encodings.tsv, then the rows of data/public_figures.tsv for {model}: status is the assembler check (ok, fixed, repaired, failed; see\n"
    "# dbgen/assemble.py), decode is \"OK iform name length vector-bits memory-operands masking\",\n"
    "# \"ERR error\", \"BADHEX\" or \"-\" (not decoded).\n"
    "#row\tname\tstatus\tasm\thex\tdecode\n")


def measurement_paths(model):
    base = os.path.join(DATA, "measurements", model)
    return base + ".csv", base + ".encodings.tsv"


def forms_path(model):
    return os.path.join(FORMS_DIR, model + ".tsv")


def run_decoder(decoder, hex_lines):
    with tempfile.NamedTemporaryFile("w", suffix=".hex", delete=False) as f:
        f.write("\n".join(hex_lines) + "\n")
        path = f.name
    try:
        r = subprocess.run([decoder, path], capture_output=True, text=True)
    finally:
        os.unlink(path)
    if r.returncode != 0:
        raise SystemExit(f"decode_forms failed ({r.returncode}): {r.stderr.strip()}")
    out = r.stdout.splitlines()
    if len(out) != len(hex_lines):
        raise SystemExit(f"decode_forms answered {len(out)} lines for {len(hex_lines)}")
    return [tables.Decoded.parse(" ".join(line.split("\t"))) for line in out]


def public_forms(model, first_index):
    return public.forms_for(model, public.load(PUBLIC), first_index)


def forms_text(model, decoder):
    """The forms file of a model as the assembler and the decoder give it today."""
    forms = measurements.load_model(*measurement_paths(model))
    forms = public.join(forms, public_forms(model, len(forms)))
    assemble.check_forms(forms)
    decodes = run_decoder(decoder, [f.hex or "-" for f in forms])
    decodes = [d if f.hex else tables.Decoded(False, error="NO_BYTES") for f, d in zip(forms, decodes)]
    lines = [FORMS_HEADER.format(model=model)]
    for f, d in zip(forms, decodes):
        lines.append(f"{f.index}\t{f.name}\t{f.asm_status}\t{f.asm}\t{f.hex or '-'}\t{d.text()}\n")
    return "".join(lines)


def read_forms_text(model):
    with open(forms_path(model), encoding="utf-8") as f:
        return f.read()


def _stored_rows(text):
    return [line.split("\t") for line in text.splitlines() if line.strip() and not line.startswith("#")]


def forms_differences(model, stored, fresh, limit=20):
    """Lines naming the rows whose stored assembly, machine code or decode differ from a fresh
    run: a decoder change that moves a form shows here by row and name."""
    old, new = _stored_rows(stored), _stored_rows(fresh)
    out = []
    if len(old) != len(new):
        out.append(f"{model}: {len(old)} stored rows, {len(new)} now")
    for a, b in zip(old, new):
        if a != b:
            what = []
            if a[2:5] != b[2:5]:
                what.append(f"assembler was {' | '.join(a[2:5])}, now {' | '.join(b[2:5])}")
            if a[5:] != b[5:]:
                what.append(f"decode was {' '.join(a[5:])}, now {' '.join(b[5:])}")
            out.append(f"{model} row {b[0]} {b[1]}: " + "; ".join(what or ["row differs"]))
    if len(out) > limit:
        out = out[:limit] + [f"{model}: {len(out) - limit} more rows differ"]
    return out


def load_forms(model, text=None):
    """The measured rows with the stored assembler and decoder results (from `text`, a forms
    file's content, when given)."""
    forms = measurements.read_csv(measurement_paths(model)[0])
    forms = public.join(forms, public_forms(model, len(forms)))
    decodes = []
    path = forms_path(model)
    stored = _stored_rows(read_forms_text(model) if text is None else text)
    if len(stored) != len(forms):
        raise SystemExit(f"{path}: {len(stored)} rows for {len(forms)} measured rows; run with --refresh")
    for form, cols in zip(forms, stored):
        if len(cols) != 6 or int(cols[0]) != form.index or cols[1] != form.name:
            raise SystemExit(f"{path}: row {form.index} does not match the measurements; run with --refresh")
        form.asm_status, form.asm = cols[2], cols[3]
        form.hex = "" if cols[4] == "-" else cols[4]
        decodes.append(tables.Decoded.parse(cols[5]))
    return forms, decodes


def _row_text(row):
    return f"{row.lat} / {row.exe_stack} / {row.utype} / {uops.format_uops(row.uops)}"


def render_report(results, names, iclass_of, hand=()):
    """coverage.md; `names` and `iclass_of` are the decoder's iform names by number and iform ->
    iclass, as the tables were built with."""
    out = ["# Per-model database coverage\n\n",
           "Generated by tools/dbgen/generate.py; do not edit.\n\n",
           "| | " + " | ".join(f"`{m}`" for m in MODELS) + " |\n",
           "|---|" + "---|" * len(MODELS) + "\n"]

    def line(label, f):
        out.append(f"| {label} | " + " | ".join(str(f(results[m])) for m in MODELS) + " |\n")

    line("measured rows", lambda b: b.stats["measured"])
    line("rows from published tables", lambda b: b.stats["published"])
    for status in ("ok", "fixed", "repaired", "failed"):
        line(f"assembler: {status}", lambda b, s=status: b.stats["assembled"].get(s, 0))
    line("rows decoded", lambda b: b.stats["decoded"])
    line("iforms with a measured row", lambda b: b.stats["iforms_measured"])
    line("iforms from published tables only", lambda b: b.stats["iforms_published"])
    line("iforms whose published row stands over a measurement of its harness",
         lambda b: len(b.stats["published_over_harness"]))
    line("iforms taking the row of another encoding", lambda b: b.stats["other_encodings"])
    line("supported rows", lambda b: b.stats["supported"])
    line("reference supported rows", lambda b: "")
    out[-1] = "| reference supported rows | " + " | ".join(str(TARGET_SUPPORTED[m]) for m in MODELS) + " |\n"
    out.append("\nRows per memory-access kind and per execution domain, this table (reference):\n\n")
    out.append("| | " + " | ".join(f"`{m}`" for m in MODELS) + " |\n")
    out.append("|---|" + "---|" * len(MODELS) + "\n")
    for k in range(12):
        out.append(f"| kind {k} | " + " | ".join(
            f"{results[m].stats['utypes'].get(k, 0)} ({TARGET_KINDS[m][k]})" for m in MODELS) + " |\n")
    for e in range(6):
        out.append(f"| domain {e} | " + " | ".join(
            f"{results[m].stats['domains'].get(e, 0)} ({TARGET_DOMAINS[m][e]})" for m in MODELS) + " |\n")
    out.append("\n## Hand-kept rows that differ from the measured row\n\n")
    out.append("Lat / ExeStack / Utype / uops, measured row -> kept row; why it is kept.\n\n")
    why = {(m, o.iform): o.why for o in hand for m in o.models()}
    any_kept = False
    for m in MODELS:
        for number, was, now in results[m].stats["kept_over_measured"]:
            any_kept = True
            reason = why.get((m, names[number]), "")
            out.append(f"- `{m}` {names[number]}: {_row_text(was)} -> {_row_text(now)}"
                       + (f"; {reason}" if reason else "") + "\n")
    if not any_kept:
        out.append("- none\n")
    out.append("\n## Published rows over a measurement of the harness\n\n")
    out.append("The measured row counts more unfused uops than its fused ones can hold: it took in the code "
               "around the instruction.\n\n")
    over = {}
    for m in MODELS:
        for number in results[m].stats["published_over_harness"]:
            over.setdefault(names[number], []).append(m)
    for name, models in sorted(over.items()):
        out.append(f"- {name} ({'/'.join(models)})\n")
    if not over:
        out.append("- none\n")
    out.append("\n## Rows whose memory uops stand though the form shows no such access\n\n")
    out.append("Loads in a form that reads no memory, store uops in one that writes none, kept as generated "
               "(overrides.tsv); the front end issues loads only for a row whose kind loads and stores only "
               "for one whose kind stores.\n\n")
    by_reason = {}
    for o in hand:
        if o.keeps_generated():
            models = "" if o.model == "*" else f" ({'/'.join(o.models())})"
            by_reason.setdefault(o.why, []).append(o.iform + models)
    for why, forms in by_reason.items():
        out.append(f"- {why}: " + ", ".join(forms) + "\n")
    if not by_reason:
        out.append("- none\n")
    out.append("\n## Forms the model's chip runs that have no row, by family\n\n")
    out.append("Counts per model, the reason, then the forms (marked with the models that lack them "
               "where the models differ).\n\n")
    chip_sets, isa_sets = gaps.load_chip_sets(ROOT), gaps.load_isa_sets(ROOT)
    missing = {m: gaps.missing_forms(m, results[m].rows, names, iclass_of, isa_sets, chip_sets) for m in MODELS}
    families = [f for f, _, _ in gaps.FAMILIES] + [gaps.OTHER[0]]
    for fam in families:
        counts = [len(missing[m].get(fam, [])) for m in MODELS]
        if not any(counts):
            continue
        out.append(f"- **{fam}** (" + ", ".join(f"`{m}` {c}" for m, c in zip(MODELS, counts)) + f"): "
                   f"{gaps.reason_of(fam)}.\n")
        forms = sorted(set().union(*[missing[m].get(fam, []) for m in MODELS]))
        shown = []
        for name in forms:
            lacking = [m for m in MODELS if name in missing[m].get(fam, [])]
            shown.append(name if len(lacking) == len(MODELS) else f"{name} ({'/'.join(lacking)})")
        out.append("  " + ", ".join(shown) + "\n")
    out.append("\n## Rows not decoded, by extension\n\n")
    for m in MODELS:
        fam = results[m].stats["undecoded_by_family"]
        out.append(f"- `{m}`: " + (", ".join(f"{k} {v}" for k, v in fam.items()) or "none") + "\n")
    out.append("\n## Decode errors\n\n")
    for m in MODELS:
        err = results[m].stats["decode_errors"]
        out.append(f"- `{m}`: " + (", ".join(f"{k} {v}" for k, v in err.items()) or "none") + "\n")
    return "".join(out)


def build_all(forms_texts=None):
    """{path: text} of every file the tables step writes, and the hand-kept-row problems.
    `forms_texts` ({model: forms file content}) stands in for the stored forms files."""
    names = iforms.load_iforms(ROOT)
    iclass_of = iforms.load_iclass_of(ROOT)
    hand = overrides.load_overrides(os.path.join(HERE, "overrides.tsv"))
    files, results, problems, forms_of = {}, {}, [], {}
    for m in MODELS:
        forms, decodes = load_forms(m, (forms_texts or {}).get(m))
        forms_of[m] = forms
        built = tables.build_table(m, forms, decodes, names, iclass_of, hand)
        results[m] = built
        problems += built.problems
        files[os.path.join(OUT_DIR, f"db_{m}.cpp")] = emit.emit_model(m, built.rows, names)
    files[REPORT] = render_report(results, names, iclass_of, hand)
    with open(os.path.join(DATA, "form_figures.tsv"), encoding="utf-8") as f:
        figs = figures.parse_figures(f.read(), {n: i for i, n in enumerate(names)})
    problems += figures.divider_problems(figs["div"], names, iclass_of, figures.load_divider_iclasses(ROOT),
                                         results, {m: {f.name: f for f in forms_of[m]} for m in MODELS})
    files[os.path.join(OUT_DIR, "db_figures.cpp")] = figures.emit_figures(figs)
    return files, problems


def read_or_none(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return None


def write_changed(files):
    for path, text in files.items():
        if read_or_none(path) != text:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--refresh", action="store_true", help="re-assemble and re-decode the measured rows")
    ap.add_argument("--decoder", help="path of the decode_forms program (with --refresh or --check)")
    ap.add_argument("--check", action="store_true", help="fail when the committed output is stale")
    args = ap.parse_args(argv)
    if args.check and args.refresh:
        ap.error("--check compares and writes nothing; --refresh writes the forms files")
    if args.refresh and not args.decoder:
        # Without the decoder every row would be stored undecoded and the tables emptied.
        ap.error("--refresh needs --decoder")
    if args.decoder and not (args.refresh or args.check):
        ap.error("--decoder goes with --refresh or --check")
    files = {}
    fresh = {}
    try:
        if args.decoder:
            # The models' assembler and decoder runs are separate processes: run them side by side.
            with concurrent.futures.ThreadPoolExecutor(max_workers=len(MODELS)) as pool:
                texts = pool.map(lambda m: forms_text(m, args.decoder), MODELS)
            for m, text in zip(MODELS, texts):
                fresh[m] = text
                files[forms_path(m)] = text
        if args.refresh:
            # The forms files hold what the assembler and the decoder say, whatever the tables
            # built from them come to.
            write_changed(files)
        built, problems = build_all(fresh)
        files.update(built)
    except (measurements.MeasurementError, overrides.OverrideError, tables.TableError, figures.FigureError,
            assemble.AssemblerError, public.PublicFigureError, OSError) as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 2
    for p in problems:
        print(f"generate.py: {p}", file=sys.stderr)
    if problems:
        return 1
    if not args.check:
        write_changed(files)
        return 0
    stale = []
    for path, text in files.items():
        current = read_or_none(path)
        if current != text:
            stale.append(path)
            model = next((m for m in MODELS if path == forms_path(m)), None)
            for line in forms_differences(model, current or "", text) if model else []:
                print(f"generate.py: {line}", file=sys.stderr)
    if stale:
        for p in stale:
            print(f"generate.py: stale: {os.path.relpath(p, ROOT)}", file=sys.stderr)
        rerun = "--refresh --decoder <decode_forms>" if any(p in map(forms_path, MODELS) for p in stale) else ""
        print(f"generate.py: run python3 tools/dbgen/generate.py {rerun}".rstrip() + " and commit", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
