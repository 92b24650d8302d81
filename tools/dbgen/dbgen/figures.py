"""The per-form figures outside the database rows (gather and scatter latency, divider busy
cycles): read from data/form_figures.tsv, checked against the decoder's iforms, written as
sorted C++ arrays the lookup searches."""
from .emit import HEADER
from . import MODELS

TABLES = {"gather": "kGatherRows", "scatter": "kScatterRows", "div": "kDivRows"}
NO_FIGURE = -32768


class FigureError(ValueError):
    pass


def parse_figures(text, number_of, path="form_figures.tsv"):
    """-> {table: {iform number: [value or None per model]}}."""
    out = {t: {} for t in TABLES}
    for n, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cols = line.split("\t")
        if len(cols) != 6 or cols[0] not in TABLES:
            raise FigureError(f"{path}:{n}: expected table, four model values and the iforms")
        try:
            values = [None if v == "-" else int(v) for v in cols[1:5]]
        except ValueError:
            raise FigureError(f"{path}:{n}: model values are integers or -") from None
        if any(v is not None and not NO_FIGURE < v < 32768 for v in values):
            raise FigureError(f"{path}:{n}: value out of range")
        for name in cols[5].split(","):
            name = name.strip()
            if name not in number_of:
                raise FigureError(f"{path}:{n}: no iform {name!r} in the decoder")
            if number_of[name] in out[cols[0]]:
                raise FigureError(f"{path}:{n}: {name} listed twice in the {cols[0]} table")
            out[cols[0]][number_of[name]] = values
    return out


def emit_figures(tables):
    out = [HEADER, '#include "inst/itypes/model_tables.h"\n\n', "namespace tolm::itypes::db {\n"]
    for table, var in TABLES.items():
        rows = sorted(tables[table].items())
        out.append(f"\nextern const FormFigureRow {var}[] = {{\n")
        for number, values in rows:
            vals = ", ".join("kNoFigure" if v is None else str(v) for v in values)
            out.append(f"    {{{number}, {{{vals}}}}},\n")
        out.append("};\n")
        out.append(f"extern const size_t {var}Count = {len(rows)};\n")
    out.append("\n}  // namespace tolm::itypes::db\n")
    return "".join(out)
