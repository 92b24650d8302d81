"""Finder decision rows: parsing, expansion into stored keys, and the choice of finder kind."""
import itertools
import os
import re

from steps._hashing import Form, bucket, bucket_form, search
from steps._keys import open_values

SPACE_NAMES = {0: "legacy", 1: "vex", 2: "evex", 3: "xop"}
MAP_NAMES = {0: "onebyte", 1: "0f", 2: "0f38", 3: "0f3a", 7: "3dnow", 8: "map8", 9: "map9", 10: "map10"}


def data_file(kind, space, map_, ext):
    """The data file of one kind (finders, templates, iform_info, twolevel_checks) for one (encoding
    space, map), named as the generated finders are: finders_legacy_0f.txt."""
    return f"{kind}_{SPACE_NAMES[space]}_{MAP_NAMES[map_]}.{ext}"


def map_of_file(ctx, kind, fname, ext):
    """(space, map) of a data file named data_file(kind, space, map, ext); refuses any other name."""
    for space in SPACE_NAMES:
        for map_ in MAP_NAMES:
            if fname == data_file(kind, space, map_, ext):
                return space, map_
    ctx.check(False, f"{fname}: a {kind} file is named {kind}_<space>_<map>.{ext} "
                     f"(spaces {', '.join(SPACE_NAMES.values())}; maps {', '.join(MAP_NAMES.values())})")


class Rule:
    def __init__(self, conds, index, iform, where):
        self.conds = conds      # input name -> list of values
        self.index = index
        self.iform = iform
        self.where = where


class Finder:
    def __init__(self, space, map_, opcode, builder, kind, nkeys, where):
        self.space = space
        self.map = map_
        self.opcode = opcode
        self.builder = builder
        self.kind_text = kind
        self.nkeys = nkeys
        self.where = where
        self.rules = []
        self.keys = {}          # stored key -> template index

    @property
    def name(self):
        return f"zan_find_{SPACE_NAMES[self.space]}_{MAP_NAMES[self.map]}_op{self.opcode:02x}"


def _values(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            out.extend(range(int(lo), int(hi) + 1))
        else:
            out.append(int(part))
    return out


def _opcodes(text):
    if "-" in text:
        lo, hi = text.split("-")
        return list(range(int(lo, 16), int(hi, 16) + 1))
    return [int(text, 16)]


def parse(ctx, paths, space, map_, builders):
    """Reads the finder files of one (encoding space, map): returns opcode -> Finder."""
    finders = {}
    for path in paths:
        _parse_file(ctx, path, space, map_, builders, finders)
    return finders


def _parse_file(ctx, path, space, map_, builders, finders):
    fname = os.path.basename(path)
    with open(path) as f:
        for n, line in enumerate(f, 1):
            where = f"{fname}:{n}"
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if parts[0] == "finder":
                ctx.check(len(parts) == 5, f"{where}: finder OPS BUILDER KIND NKEYS")
                _, ops, b, kind, nkeys = parts
                ctx.check(b in builders, f"{where}: unknown key builder {b}")
                for op in _opcodes(ops):
                    ctx.check(op not in finders, f"{where}: opcode {op:02X} has two finders")
                    ctx.check(not finders or op > max(finders),
                              f"{where}: opcode {op:02X} after {max(finders or [0]):02X}; finders go in opcode order")
                    finders[op] = Finder(space, map_, op, builders[b], kind, int(nkeys), where)
            elif parts[0] == "rule":
                ctx.check(len(parts) >= 5, f"{where}: rule OPS CONDS INDEX IFORM")
                ops, conds, index, iform = parts[1], parts[2:-2], parts[-2], parts[-1]
                cond = {}
                for c in conds:
                    if c == "-":
                        continue
                    m = re.fullmatch(r"(\w+)=([\d,\-]+)", c)
                    ctx.check(m is not None, f"{where}: bad condition {c}")
                    cond[m.group(1)] = _values(m.group(2))
                for op in _opcodes(ops):
                    ctx.check(op in finders, f"{where}: rule before the finder of {op:02X}")
                    finders[op].rules.append(Rule(cond, int(index), iform, where))
            else:
                ctx.check(False, f"{where}: unknown row kind {parts[0]}")


def expand(ctx, finder):
    """Stored keys of a finder: every rule's open inputs run over their value sets."""
    b = finder.builder
    names = [i.name for i in b.inputs]
    for r in finder.rules:
        for c in r.conds:
            ctx.check(c in names, f"{r.where}: {c} is not an input of {b.name}")
        ctx.check(r.index != 0, f"{r.where}: template index 0 stands for no template")
        sets = []
        for inp in b.inputs:
            vals = r.conds.get(inp.name) or open_values(inp, finder.space, finder.map)
            for v in vals:
                ctx.check(0 <= v < (1 << inp.width), f"{r.where}: {inp.name}={v} does not fit")
            sets.append(vals)
        for combo in itertools.product(*sets):
            key = b.pack(dict(zip(names, combo)))
            old = finder.keys.get(key)
            ctx.check(old is None, f"{r.where}: key {key} already stored by another rule of {finder.name}")
            finder.keys[key] = r.index
    ctx.check(len(finder.keys) == finder.nkeys,
              f"{finder.where}: {finder.name} stores {len(finder.keys)} keys, stated {finder.nkeys}")
    ctx.check(all(k < (1 << 32) for k in finder.keys), f"{finder.name}: a stored key exceeds 32 bits")


class Layout:
    """How a finder answers: direct run, hashed rows, or buckets of sub-finders."""

    def __init__(self, kind, **kw):
        self.kind = kind
        self.__dict__.update(kw)


def _contiguous(keys):
    lo, hi = min(keys), max(keys)
    return hi - lo + 1 == len(keys), lo, hi


def plan(ctx, finder):
    keys = finder.keys
    kind = finder.kind_text
    run, lo, hi = _contiguous(keys)
    if kind.startswith("direct:"):
        slo, shi = (int(x) for x in kind[7:].split("-"))
        ctx.check(run and (lo, hi) == (slo, shi),
                  f"{finder.where}: {finder.name} keys are not the direct run {slo}-{shi}")
        return Layout("direct", lo=lo, hi=hi, table=[keys[k] for k in range(lo, hi + 1)])
    if kind.startswith("hashed:"):
        # A finder whose keys form one run is a direct index; a hashed one never is.
        ctx.check(not run or lo != 0 or finder.space != 0 or finder.map != 0,
                  f"{finder.where}: {finder.name} keys form a run from 0 and must be a direct index")
        rowfn = kind[7:]
        form = search(list(keys)) if rowfn == "auto" else Form.parse(rowfn)
        ctx.check(form.places(list(keys)), f"{finder.where}: row function {form} of {finder.name} "
                  f"does not give every stored key a row of its own")
        rows = [(0, 0)] * form.rows
        for k, t in keys.items():
            rows[form.row(k)] = (k, t)
        return Layout("hashed", form=form, rows=rows)
    if kind.startswith("twolevel:"):
        m = int(kind[9:])
        ctx.check(m == len(keys), f"{finder.where}: {finder.name} has {m} buckets for {len(keys)} keys")
        buckets = {}
        for k in sorted(keys):
            buckets.setdefault(bucket(k, m), []).append(k)
        # a bucket entry's key field is never read; it holds the bucket's largest key
        subs = {}
        for b, bkeys in buckets.items():
            sub = {k: keys[k] for k in bkeys}
            brun, blo, bhi = _contiguous(sub)
            if brun:
                subs[b] = Layout("direct", lo=blo, hi=bhi, table=[sub[k] for k in range(blo, bhi + 1)], first=bhi)
            else:
                form = bucket_form(list(sub))
                rows = [(0, 0)] * form.rows
                for k, t in sub.items():
                    rows[form.row(k)] = (k, t)
                subs[b] = Layout("hashed", form=form, rows=rows, first=bkeys[-1])
        lay = Layout("twolevel", m=m, buckets=subs)
        return lay
    ctx.check(False, f"{finder.where}: unknown finder kind {kind}")
