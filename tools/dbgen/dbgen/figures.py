"""The per-form figures outside the database rows (gather and scatter latency, divider busy
cycles): read from data/form_figures.tsv, checked against the decoder's iforms, written as
sorted C++ arrays the lookup searches. The divider counts are checked against the rows they
go with: the analyzer reads a count only for an instruction of a divider class, and a count
is the row's measured reciprocal throughput per uop on port 0."""
import math
import os
import re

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


def load_divider_iclasses(root):
    """The iclasses whose instructions occupy the divider, as the analyzer lists them
    (`kDivUnitIclasses` in inst/zan/class_lists.h): the only ones whose divider count it reads."""
    path = os.path.join(root, "inst", "zan", "class_lists.h")
    with open(path, encoding="utf-8") as f:
        m = re.search(r"kDivUnitIclasses\[\]\s*=\s*\{(.*?)\};", f.read(), re.S)
    if not m:
        raise FigureError(f"{path}: no kDivUnitIclasses list")
    return set(re.findall(r"ZAN_ICLASS_(\w+)", m.group(1)))


def measured_reciprocal(form):
    """A row's measured reciprocal throughput, or None. Where the throughput cell holds two figures
    the second is the measured one: the first counts the ports alone and so never the divider (1.00
    for every SSE divide)."""
    tp = form.throughput
    if not tp:
        return None
    return tp[1] if len(tp) > 1 and tp[1] is not None else tp[0]


def divider_count(form, row):
    """The divider count a measured or published row gives, or None: its measured reciprocal
    throughput (`measured_reciprocal`) over its uops that run on port 0 alone (each of them keeps
    the divider that long), a half rounded up."""
    measured = measured_reciprocal(form)
    on_port0 = sum(1 for u in row.uops if tuple(u) == (0,))
    if measured is None or measured <= 0 or on_port0 == 0:
        return None
    return math.floor(measured / on_port0 + 0.5)


def divider_problems(div_table, iform_names, iclass_of, divider_iclasses, built_by_model, forms_by_model):
    """The divider counts that cannot stand, as texts: a count for a form outside the divider
    classes (never read), and a count that is not what the model's measured or published row of
    the form gives (`divider_count`). Rows kept by hand and models without a value are not checked."""
    problems = []
    for number, values in sorted(div_table.items()):
        name = iform_names[number]
        if iclass_of.get(name) not in divider_iclasses:
            problems.append(f"form_figures.tsv: {name} has a divider count, but {iclass_of.get(name)} is not "
                            "a divider class (kDivUnitIclasses): the count would never be read")
            continue
        for col, model in enumerate(MODELS):
            built = built_by_model.get(model)
            if values[col] is None or built is None or not built.rows[number].supported():
                continue
            form = forms_by_model[model].get(built.sources.get(number))
            if form is None:
                continue
            want = divider_count(form, built.rows[number])
            if want != values[col]:
                problems.append(f"form_figures.tsv: {model} {name}: divider count {values[col]}, but its row "
                                f"({form.name}) gives {want if want is not None else 'none'}: measured "
                                "reciprocal throughput over the uops on port 0 alone, a half rounded up")
    return problems
