"""Rows from published per-instruction tables, for forms the measurement files do not hold (x87)
and for forms whose measurement is of the harness around the instruction (the near returns).

data/public_figures.tsv gives, per row, the models it holds for, a name in the measurement files'
style, an assembly line, the figures in the measurement files' notation and the source of the
figures. The rows join each model's measured rows (after them, so a measured row of the instruction
itself wins the choice of representative; see select.rank) and go through the same assembler,
decoder and classifier.
"""
from . import MODELS, measurements


class PublicFigureError(ValueError):
    pass


def parse(text, path="public_figures.tsv"):
    """-> [(models, name, asm, latency, throughput, uops, ports, source)] as written."""
    out = []
    for n, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cols = line.split("\t")
        if len(cols) != 8:
            raise PublicFigureError(f"{path}:{n}: expected 8 tab-separated columns, got {len(cols)}")
        models = cols[0].split(",")
        if not models or any(m not in MODELS for m in models):
            raise PublicFigureError(f"{path}:{n}: unknown model in {cols[0]!r}")
        if not cols[7].strip():
            raise PublicFigureError(f"{path}:{n}: every row names the source of its figures")
        if not cols[2].strip():
            raise PublicFigureError(f"{path}:{n}: no assembly line")
        out.append((models, *cols[1:]))
    return out


def forms_for(model, rows, first_index):
    """The rows for `model` as measurement forms, numbered on from `first_index`."""
    forms = []
    seen = set()
    for models, name, asm, lat, tp, uops, ports, source in rows:
        if model not in models:
            continue
        if name in seen:
            raise PublicFigureError(f"{name} is given twice for {model}")
        seen.add(name)
        try:
            f = measurements.Form(first_index + len(forms), name, "public", measurements.parse_latency(lat),
                                  measurements.parse_throughput(tp), measurements.parse_uops(uops),
                                  measurements.parse_ports(ports))
        except measurements.MeasurementError as e:
            raise PublicFigureError(f"{name}: {e}") from None
        f.asm = asm
        f.source = source
        forms.append(f)
    return forms


def join(measured, published):
    """The measured rows followed by the published ones; a published name that is also a measured
    one is refused, since the tables find rows by name."""
    names = {f.name for f in measured}
    for f in published:
        if f.name in names:
            raise PublicFigureError(f"{f.name}: a published row takes a name of its own, not a measured row's")
    return measured + published


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), path)
