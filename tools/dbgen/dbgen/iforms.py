"""The decoder's iform numbering, read from its generated name table so the databases are
indexed exactly as the decoder numbers forms."""
import os
import re


def repo_root():
    return os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


_ROW = re.compile(r'^\s*\{"([^"]*)",\s*(\d+)\},\s*$')


def load_iforms(root=None):
    """-> list of iform names indexed by number: 0 (INVALID) up to, not including, LAST, whose
    number is the count of rows every database holds."""
    root = root or repo_root()
    path = os.path.join(root, "decoder", "generated", "zan_enum_tables.cpp")
    names = {}
    inside = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("const name_row zan_iform_enum_t_names[]"):
                inside = True
                continue
            if inside:
                if line.startswith("};"):
                    break
                m = _ROW.match(line)
                if m:
                    names[int(m.group(2))] = m.group(1)
    last = {name: number for number, name in names.items()}.get("LAST")
    if last is None:
        raise ValueError(f"{path}: iform table has no LAST row")
    del names[last]
    if sorted(names) != list(range(last)):
        raise ValueError(f"{path}: iform table does not hold numbers 0..{last - 1}")
    return [names[i] for i in range(last)]


def load_iclass_of(root=None):
    """iform name -> iclass name, from the decoder's iform data."""
    root = root or repo_root()
    path = os.path.join(root, "decoder", "gen", "data", "iform.tsv")
    out = {"INVALID": "INVALID"}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            out[cols[0]] = cols[1]
    return out
