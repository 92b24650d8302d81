"""Checks of the two-level tables against what their design states: bucket histograms by range,
empty buckets, the bucket hashes in use, stated buckets with their rows in order, stated keys with
their templates, and key counts per template.

Rows (twolevel_checks_<space>_<map>.tsv, tab-separated): table  what  where  items
    buckets   LO-HI   empty=N keys1=N keys2=N ... keys=N     buckets by number of keys, keys held
    forms     LO-HI   FORM=N ...                              bucket hashes in use (every form named)
    empty     LO-HI   first=B,B,.. last=B                     first and last empty buckets of a range
    bucket    B       empty | single K>T | FORM K>T K>T ..    a bucket: its finder and rows in order
    record    B       K                                       the key the bucket record holds
    formbuckets LO-HI FORM=B,B,..                             exactly these buckets of a range use FORM
    key       K       T [bucket=B]                            a key's template through both levels
    probe     B       K>T ...                                 what bucket B's own finder answers for K
    templates LO-HI   T=N | T1-T2=N ...                       stored keys by template, buckets LO-HI
    values    INPUT   V=N ...                                 stored keys by the value of one input
A table is named as its first-level finder without zan_find_ (legacy_0f_op01).
"""
import collections
import glob
import os

from steps import _finders as F
from steps._hashing import bucket


def _range(text):
    lo, _, hi = text.partition("-")
    return int(lo), int(hi or lo)


def _pairs(items):
    out = {}
    for it in items:
        k, _, v = it.partition("=")
        out[k] = v
    return out


def lookup(lay, key, b=None):
    sub = lay.buckets.get(bucket(key, lay.m) if b is None else b)
    if sub is None:
        return 0
    if sub.kind == "direct":
        return sub.table[0] if key == sub.lo else 0
    k, t = sub.rows[sub.form.row(key)]
    return t if k == key else 0


def check_row(ctx, where, f, what, arg, items):
    lay = f.layout
    name = f.name
    if what in ("buckets", "forms", "empty", "formbuckets", "templates"):
        lo, hi = _range(arg)
        ctx.check(0 <= lo <= hi < lay.m, f"{where}: range {arg} outside {lay.m} buckets")
        subs = [(b, lay.buckets.get(b)) for b in range(lo, hi + 1)]
    if what == "buckets":
        sizes = collections.Counter(0 if s is None else (1 if s.kind == "direct" else sum(1 for k, _ in s.rows if k or _))
                                    for _, s in subs)
        held = sum(n * c for n, c in sizes.items())
        for k, v in _pairs(items).items():
            got = sizes[0] if k == "empty" else held if k == "keys" else sizes[int(k[4:])]
            ctx.check(got == int(v), f"{where}: {name} buckets {arg}: {k} is {got}, stated {v}")
    elif what == "forms":
        got = collections.Counter(str(s.form) for _, s in subs if s is not None and s.kind == "hashed")
        stated = {k: int(v) for k, v in _pairs(items).items()}
        ctx.check(dict(got) == stated, f"{where}: {name} buckets {arg}: hashes {dict(sorted(got.items()))}, "
                  f"stated {stated}")
    elif what == "empty":
        empties = [b for b, s in subs if s is None]
        for k, v in _pairs(items).items():
            if k == "first":
                want = [int(x) for x in v.split(",")]
                ctx.check(empties[:len(want)] == want, f"{where}: {name} first empty buckets {empties[:len(want)]}, stated {want}")
            elif k == "last":
                ctx.check(empties and empties[-1] == int(v), f"{where}: {name} last empty bucket {empties[-1:]}, stated {v}")
    elif what == "bucket":
        b = int(arg)
        s = lay.buckets.get(b)
        if items == ["empty"]:
            ctx.check(s is None, f"{where}: {name} bucket {b} is not empty")
            return
        rows = [tuple(int(x) for x in it.split(">")) for it in items[1:]]
        ctx.check(s is not None, f"{where}: {name} bucket {b} is empty")
        if items[0] == "single":
            got = [(s.lo, s.table[0])] if s.kind == "direct" else None
            ctx.check(got == rows, f"{where}: {name} bucket {b} holds {got if got else s.rows}, stated single {rows}")
        else:
            got_form = str(s.form) if s.kind == "hashed" else "single"
            ctx.check(got_form == items[0], f"{where}: {name} bucket {b} hash {got_form}, stated {items[0]}")
            ctx.check(list(s.rows) == rows, f"{where}: {name} bucket {b} rows {s.rows}, stated {rows}")
    elif what == "record":
        s = lay.buckets.get(int(arg))
        got = 0 if s is None else s.first
        ctx.check(got == int(items[0]), f"{where}: {name} record {arg} holds key {got}, stated {items[0]}")
    elif what == "formbuckets":
        for form, bs in _pairs(items).items():
            got = [b for b, s in subs if s is not None and s.kind == "hashed" and str(s.form) == form]
            want = [int(x) for x in bs.split(",")]
            ctx.check(got == want, f"{where}: {name} buckets {arg} with hash {form}: {got}, stated {want}")
    elif what == "key":
        k = int(arg)
        got = lookup(lay, k)
        ctx.check(got == int(items[0]), f"{where}: {name} key {arg} gives {got}, stated {items[0]}")
        for it, v in _pairs(items[1:]).items():
            ctx.check(it == "bucket" and bucket(k, lay.m) == int(v),
                      f"{where}: {name} key {arg} falls in bucket {bucket(k, lay.m)}, stated {it} {v}")
    elif what == "probe":
        for it in items:
            k, t = (int(x) for x in it.split(">"))
            got = lookup(lay, k, int(arg))
            ctx.check(got == t, f"{where}: {name} bucket {arg} answers {got} for key {k}, stated {t}")
    elif what == "templates":
        got = collections.Counter()
        for _, s in subs:
            if s is None:
                continue
            for k, t in ([(s.lo, s.table[0])] if s.kind == "direct" else s.rows):
                if k or t:
                    got[t] += 1
        for k, v in _pairs(items).items():
            lo, hi = _range(k)
            for t in range(lo, hi + 1):
                ctx.check(got[t] == int(v), f"{where}: {name} buckets {arg} hold {got[t]} keys of template {t}, stated {v}")
    elif what == "values":
        pos = {i.name: (p, i.width) for i, p in f.builder.layout()}
        ctx.check(arg in pos, f"{where}: {arg} is not an input of {f.builder.name}")
        p, w = pos[arg]
        got = collections.Counter((k >> p) & ((1 << w) - 1) for k in f.keys)
        for v, n in _pairs(items).items():
            ctx.check(got[int(v)] == int(n), f"{where}: {name} stores {got[int(v)]} keys with {arg}={v}, stated {n}")
    else:
        ctx.check(False, f"{where}: unknown check {what}")


def run(ctx):
    tables = {}
    for finders in ctx.shared.get("finders", {}).values():
        for f in finders.values():
            if f.layout.kind == "twolevel":
                tables[f.name[len("zan_find_"):]] = f
    for path in sorted(glob.glob(ctx.data("twolevel_checks*.tsv"))):
        fname = os.path.basename(path)
        space, map_ = F.map_of_file(ctx, "twolevel_checks", fname, "tsv")
        prefix = f"{F.SPACE_NAMES[space]}_{F.MAP_NAMES[map_]}_op"
        with open(path) as fh:
            for n, line in enumerate(fh, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                cols = line.split("\t")
                where = f"{fname}:{n}"
                ctx.check(len(cols) == 4, f"{where}: table what where items")
                table, what, arg, items = cols[0], cols[1], cols[2], cols[3].split()
                ctx.check(table in tables, f"{where}: no two-level table {table}")
                ctx.check(table.startswith(prefix), f"{where}: {table} is not a table of this file's map")
                check_row(ctx, where, tables[table], what, arg, items)
