"""Reading the measurement files: one CSV per model, and the assembly/machine-code side file.

The CSV columns are instruction, family, latency, throughput, uops, ports. Cells are texts
such as "[1;≤10]", "0.50 / 0.55", "1 / 2" and "1*p0156+1*p23"; each parser raises
MeasurementError on text it does not understand, so a new spelling in a refreshed file stops
the build instead of turning into a silent zero.
"""
import csv
import re
from dataclasses import dataclass, field

LE = "\u2264"  # "≤": the figure is an upper bound


class MeasurementError(ValueError):
    pass


@dataclass(frozen=True)
class Latency:
    """A latency cell: None when the cell is empty, else the bounds as written."""
    low: float
    high: float
    low_is_bound: bool = False
    high_is_bound: bool = False

    def highest(self):
        return self.high

    def lowest(self):
        return self.low


_NUM = r"(\d+(?:\.\d+)?)"
_BOUND = re.compile(r"^(" + LE + r")?" + _NUM + r"$")


def _bound(text, cell):
    m = _BOUND.match(text.strip())
    if not m:
        raise MeasurementError(f"bad latency figure {text!r} in {cell!r}")
    return float(m.group(2)), m.group(1) is not None


def parse_latency(cell):
    """"n", "≤n", "[a;b]" (either end may carry ≤) or "" (not measured: None)."""
    text = cell.strip()
    if text == "":
        return None
    if text.startswith("["):
        if not text.endswith("]") or text.count(";") != 1:
            raise MeasurementError(f"bad latency range {cell!r}")
        a, b = text[1:-1].split(";")
        lo, lo_b = _bound(a, cell)
        hi, hi_b = _bound(b, cell)
        if lo > hi:
            lo, hi, lo_b, hi_b = hi, lo, hi_b, lo_b
        return Latency(lo, hi, lo_b, hi_b)
    v, b = _bound(text, cell)
    return Latency(v, v, b, b)


def parse_throughput(cell):
    """Reciprocal throughput: "a / b" (two methods) or a lone "a"; answers (a, b), b may be None."""
    parts = [p.strip() for p in cell.split("/")]
    try:
        if len(parts) == 1 and parts[0]:
            return float(parts[0]), None
        if len(parts) == 2 and parts[0] and parts[1]:
            return float(parts[0]), float(parts[1])
    except ValueError:
        pass
    raise MeasurementError(f"bad throughput {cell!r}")


def parse_uops(cell):
    """"fused / unfused" uop counts."""
    parts = [p.strip() for p in cell.split("/")]
    if len(parts) != 2 or not all(p.isdigit() for p in parts):
        raise MeasurementError(f"bad uop count {cell!r}")
    return int(parts[0]), int(parts[1])


_PORT_TERM = re.compile(r"^(\d+)\*p(\d+)$")


def parse_ports(cell):
    """"1*p0156+2*p23" -> [(1, (0, 1, 5, 6)), (2, (2, 3))], in the order written; "" -> []."""
    text = cell.strip()
    if text == "":
        return []
    out = []
    for term in text.split("+"):
        m = _PORT_TERM.match(term.strip())
        if not m:
            raise MeasurementError(f"bad port term {term!r} in {cell!r}")
        count = int(m.group(1))
        ports = tuple(int(c) for c in m.group(2))
        if count == 0 or len(set(ports)) != len(ports):
            raise MeasurementError(f"bad port term {term!r} in {cell!r}")
        out.append((count, ports))
    return out


_NAME = re.compile(r"^([A-Z0-9_]+)(?: \((.*)\))?$")


def parse_name(name):
    """"VADDPS_ER_Z (ZMM, K, ZMM, ZMM)" -> ("VADDPS_ER_Z", ["ZMM", "K", "ZMM", "ZMM"])."""
    m = _NAME.match(name.strip())
    if not m:
        raise MeasurementError(f"bad instruction name {name!r}")
    kinds = [k.strip() for k in m.group(2).split(",")] if m.group(2) else []
    return m.group(1), kinds


@dataclass
class Form:
    """One measured row with its machine code."""
    index: int              # row number in the CSV, from 0 (header not counted)
    name: str               # "ADD (R64, M64)"
    family: str
    latency: object         # Latency or None
    throughput: tuple
    uops: tuple             # (fused, unfused)
    ports: list             # [(count, ports)]
    asm: str = ""
    hex: str = ""           # machine code; "" when none is known
    asm_status: str = ""    # see assemble.py
    source: str = ""        # "" for a measured row; else the published table the figures come from
    mnemonic: str = field(init=False)
    kinds: list = field(init=False)

    def __post_init__(self):
        self.mnemonic, self.kinds = parse_name(self.name)


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f)
        want = ["instruction", "family", "latency", "throughput", "uops", "ports"]
        if reader.fieldnames != want:
            raise MeasurementError(f"{path}: columns {reader.fieldnames}, expected {want}")
        forms = []
        for i, row in enumerate(reader):
            try:
                forms.append(Form(i, row["instruction"], row["family"], parse_latency(row["latency"]),
                                  parse_throughput(row["throughput"]), parse_uops(row["uops"]),
                                  parse_ports(row["ports"])))
            except MeasurementError as e:
                raise MeasurementError(f"{path}: row {i + 2}: {e}") from None
        return forms


def read_encodings(path):
    """name, assembly, hex per line; the hex column is "ERR" where the assembler gave up."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                raise MeasurementError(f"{path}:{n}: expected 3 tab-separated columns")
            rows.append(tuple(parts))
    return rows


def load_model(csv_path, tsv_path):
    forms = read_csv(csv_path)
    enc = read_encodings(tsv_path)
    if len(enc) != len(forms):
        raise MeasurementError(f"{tsv_path}: {len(enc)} lines for {len(forms)} measured rows")
    for f, (name, asm, hx) in zip(forms, enc):
        if name != f.name:
            raise MeasurementError(f"{tsv_path}: line for {name!r} where {f.name!r} was expected")
        f.asm = asm
        f.hex = "" if hx == "ERR" else hx.lower()
    return forms
