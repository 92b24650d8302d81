"""The hand-kept rows: the database rows whose figures are fixed from outside the measurements.
The generator applies them after the measured rows and checks them against the classifier.

A row whose figures and source are all "-" keeps the generated row: it only states why the row's
memory uops stand where the form's operands show no such access (loads in a form that reads no
memory, store uops in one that writes none), which the generator otherwise refuses."""
from dataclasses import dataclass

from . import MODELS
from . import uops as uopmod


class OverrideError(ValueError):
    pass


@dataclass
class Override:
    model: str          # "*" for all four models, or model codes joined by commas
    iform: str
    lat: int            # None in a row that keeps the generated figures
    exe_stack: int
    utype: int
    uops: list          # port tuples; None when only the count is fixed
    uop_count: int      # the fixed count when uops is None
    source: str         # the measured row that stands for the iform ("-" for none)
    why: str = ""       # the reason the row is kept by hand

    def models(self):
        return MODELS if self.model == "*" else tuple(self.model.split(","))

    def keeps_generated(self):
        """A row that gives only the reason the generated row's memory uops stand."""
        return self.lat is None


def parse_overrides(text, path="overrides.tsv"):
    out = []
    for n, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cols = line.split("\t")
        if len(cols) not in (7, 8):
            raise OverrideError(f"{path}:{n}: expected 7 or 8 tab-separated columns, got {len(cols)}")
        model, iform, lat, exe, ut, uops_text, source = cols[:7]
        why = cols[7].strip() if len(cols) == 8 else ""
        if model != "*" and any(m not in MODELS for m in model.split(",")):
            raise OverrideError(f"{path}:{n}: unknown model in {model!r}")
        if [lat, exe, ut, uops_text, source] == ["-"] * 5:
            if not why:
                raise OverrideError(f"{path}:{n}: a row that keeps the generated figures says why")
            out.append(Override(model, iform, None, None, None, None, 0, source, why))
            continue
        try:
            lat, exe, ut = int(lat), int(exe), int(ut)
        except ValueError:
            raise OverrideError(f"{path}:{n}: Lat, ExeStack and Utype must be integers") from None
        if not (0 <= exe <= 5 and 0 <= ut <= 11 and lat >= -1):
            raise OverrideError(f"{path}:{n}: figure out of range")
        uop_list, count = None, 0
        if uops_text.endswith(" uops"):
            count = int(uops_text.split()[0])
            if source == "-":
                raise OverrideError(f"{path}:{n}: a uop count needs a measured source row")
        else:
            try:
                uop_list = uopmod.parse_uops_text(uops_text)
            except (uopmod.UopError, ValueError) as e:
                raise OverrideError(f"{path}:{n}: {e}") from None
            count = len(uop_list)
        if lat == -1 and count:
            raise OverrideError(f"{path}:{n}: an unsupported row has no uops")
        out.append(Override(model, iform, lat, exe, ut, uop_list, count, source, why))
    seen = set()
    for o in out:
        for m in o.models():
            if (m, o.iform) in seen:
                raise OverrideError(f"{path}: {o.iform} is given twice for {m}")
            seen.add((m, o.iform))
    return out


def load_overrides(path):
    with open(path, encoding="utf-8") as f:
        return parse_overrides(f.read(), path)
