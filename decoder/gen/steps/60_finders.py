"""Template finders: from the decision rows of each (encoding space, map) to generated finder
functions, their finder arrays and zan_finder_arrays, with every count the arrays' design states."""
import collections
import glob
import os

from steps import _finders as F

HEADER_INCLUDES = ['#include <cstdint>', '', '#include "internal/template_lookup.h"', '#include "zan_finders.h"',
                   '#include "zan_key_builders.h"', '']


def load_arrays(ctx):
    """finder_arrays.tsv: one row per finder array with what its design states about it."""
    rows = []
    with open(ctx.data("finder_arrays.tsv")) as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            c = line.rstrip("\n").split("\t")
            space, map_ = int(c[0]), int(c[1])
            ctx.check(space in F.SPACE_NAMES and map_ in F.MAP_NAMES,
                      f"finder_arrays.tsv: no encoding space {space} with a map {map_}")
            rows.append(dict(space=space, map=map_, file=F.data_file("finders", space, map_, "txt"),
                             finders=int(c[2]), direct=int(c[3]), hashed=int(c[4]), twolevel=int(c[5]),
                             nulls=None if c[6] == "-" else [int(x, 16) for x in c[6].split(",")],
                             builders=dict((kv.split(":")[0], int(kv.split(":")[1]))
                                           for kv in c[7].split(",")) if c[7] != "-" else {}))
    return rows


def check_array(ctx, arr, finders):
    where = arr["file"]
    if arr["nulls"] is not None:
        stray = sorted(set(finders) & set(arr["nulls"]))
        ctx.check(not stray, f"{where}: finders in null slots {[f'{x:02X}' for x in stray]}")
    ctx.check(len(finders) == arr["finders"], f"{where}: {len(finders)} finders, stated {arr['finders']}")
    if arr["nulls"] is not None:
        nulls = sorted(set(range(256)) - set(finders))
        ctx.check(nulls == sorted(arr["nulls"]), f"{where}: null slots {[f'{x:02X}' for x in nulls]}")
    kinds = collections.Counter(f.layout.kind for f in finders.values())
    for k in ("direct", "hashed", "twolevel"):
        ctx.check(kinds[k] == arr[k], f"{where}: {kinds[k]} {k} finders, stated {arr[k]}")
    used = collections.Counter(f.builder.short_name for f in finders.values())
    for b, n in arr["builders"].items():
        ctx.check(used[b] == n, f"{where}: {used[b]} finders call zan_key_{b}, stated {n}")


def check_callers(ctx, builders, arrays):
    """Callers of each key builder per encoding space (bucket finders one by one), once every finder
    array of that space exists."""
    names = {0: "legacy", 1: "VEX", 2: "EVEX", 3: "XOP"}
    built = ctx.shared.get("finders", {})
    for space in range(4):
        got = collections.Counter()
        for (s, _), finders in built.items():
            if s != space:
                continue
            for f in finders.values():
                n = 1 + (len(f.layout.buckets) if f.layout.kind == "twolevel" else 0)
                got[f.builder.short_name] += n
        for short, b in builders.items():
            stated = 0
            for part in b.callers.split(","):
                word, num = part.strip().rsplit(" ", 1)
                if word == names[space]:
                    stated = int(num)
            ctx.check(got[short] == stated, f"zan_key_{short}: {got[short]} {names[space]} callers, stated {stated}")


def emit_direct(name, builder, lay, static=""):
    n = lay.hi - lay.lo + 1
    vals = ", ".join(str(v) for v in lay.table)
    out = [f"{static}uint32_t {name}(const zan_decoded_inst_s* d) {{",
           f"  static constexpr uint32_t table[{n}] = {{{vals}}};"]
    if lay.lo:
        out.append(f"  const uint64_t i = {builder.name}(d) - {lay.lo}ull;")
    else:
        out.append(f"  const uint64_t i = {builder.name}(d);")
    out.append(f"  return i <= {n - 1}ull ? table[i] : 0;" if n > 1 else "  return i == 0 ? table[0] : 0;")
    out.append("}")
    return out


def emit_hashed(name, builder, lay, static=""):
    cells = [f"{{{k}, {t}}}" for k, t in lay.rows]
    if len(cells) <= 8:
        table = [f"  static constexpr zan_key_row rows[{len(cells)}] = {{{', '.join(cells)}}};"]
    else:
        table = [f"  static constexpr zan_key_row rows[{len(cells)}] = {{"]
        table += ["      " + ", ".join(cells[i:i + 8]) + "," for i in range(0, len(cells), 8)]
        table.append("  };")
    return [f"{static}uint32_t {name}(const zan_decoded_inst_s* d) {{"] + table + [
            f"  const uint64_t key = {builder.name}(d);",
            f"  const zan_key_row& r = rows[{lay.form.cxx('key')}];",
            "  return static_cast<uint64_t>(r.key) == key ? r.template_index : 0;",
            "}"]


def bucket_table_name(f):
    return f.name.replace("zan_find_", "zan_", 1) + "_buckets"


def emit_finder(f):
    lay = f.layout
    if lay.kind == "direct":
        return emit_direct(f.name, f.builder, lay)
    if lay.kind == "hashed":
        return emit_hashed(f.name, f.builder, lay)
    out = []
    for b in sorted(lay.buckets):
        sub = lay.buckets[b]
        emit = emit_direct if sub.kind == "direct" else emit_hashed
        out += emit(f"{f.name}_b{b}", f.builder, sub, "static ") + [""]
    entries = []
    for b in range(lay.m):
        sub = lay.buckets.get(b)
        entries.append(f"  {{{sub.first}ull, {f.name}_b{b}}}," if sub else "  {0, zan_empty_finder},")
    table = bucket_table_name(f)
    out.append(f"const zan_bucket_entry {table}[{lay.m}] = {{")
    out += entries
    out.append("};")
    out += ["",
            f"uint32_t {f.name}(const zan_decoded_inst_s* d) {{",
            f"  return {table}[zan_bucket_of({f.builder.name}(d), {lay.m})].finder(d);",
            "}"]
    return out


def run(ctx):
    builders = ctx.shared["key_builders"]
    templates = ctx.shared.get("templates", {})
    arrays = []
    decls = []
    # one decision file per finder array, and no file that no array reads
    arrays_of = load_arrays(ctx)
    named = {arr["file"] for arr in arrays_of}
    for path in sorted(glob.glob(ctx.data("finders_*.txt"))):
        fname = os.path.basename(path)
        F.map_of_file(ctx, "finders", fname, "txt")
        ctx.check(fname in named, f"{fname}: finder_arrays.tsv has no array for this map")
    for arr in arrays_of:
        path = ctx.data(arr["file"])
        ctx.check(os.path.exists(path), f"finder_arrays.tsv: the array of {arr['file']} has no such file")
        finders = F.parse(ctx, [path], arr["space"], arr["map"], builders)
        templates_file = F.data_file("templates", arr["space"], arr["map"], "txt")
        for f in finders.values():
            F.expand(ctx, f)
            for r in f.rules:
                t = templates.get(r.index)
                ctx.check(t is not None, f"{r.where}: template {r.index} ({r.iform}) is not defined")
                ctx.check(t.iform == r.iform, f"{r.where}: template {r.index} is {t.iform}, not {r.iform}")
                ctx.check(t.file == templates_file,
                          f"{r.where}: template {r.index} is a row of {t.file}, not of {templates_file}")
            f.layout = F.plan(ctx, f)
        check_array(ctx, arr, finders)
        sname, mname = F.SPACE_NAMES[arr["space"]], F.MAP_NAMES[arr["map"]]
        array_name = f"zan_{sname}_{mname}_finders"
        body = ["// Template finders of one map; each builds its one pattern key and answers with a",
                "// template index, 0 when the key is not stored.", ""] + HEADER_INCLUDES
        for op in sorted(finders):
            f = finders[op]
            decls.append(f"uint32_t {f.name}(const zan_decoded_inst_s* d);")
            if f.layout.kind == "twolevel":
                # thousands of bucket finders: a file of their own per table
                decls.append(f"extern const zan_bucket_entry {bucket_table_name(f)}[{f.layout.m}];")
                text = ["// Two-level template finder: the first level picks a bucket by the key's",
                        "// multiplicative hash, each bucket finder compares the key with its own keys.",
                        ""] + HEADER_INCLUDES + emit_finder(f) + [""]
                ctx.write(f"zan_finders_{sname}_{mname}_op{op:02x}.cpp", "\n".join(text))
                continue
            body += emit_finder(f)
            body.append("")
        slots = [f"  {finders[op].name}," if op in finders else "  nullptr," for op in range(256)]
        body += [f"const zan_finder_fn {array_name}[256] = {{"] + slots + ["};", ""]
        ctx.write(f"zan_finders_{sname}_{mname}.cpp", "\n".join(body))
        arrays.append((arr["space"], arr["map"], array_name))
        decls.append(f"extern const zan_finder_fn {array_name}[256];")
        ctx.shared.setdefault("finders", {})[(arr["space"], arr["map"])] = finders

    check_callers(ctx, builders, arrays_of)
    emit_cases(ctx)

    hdr = ["#pragma once", "// Every generated template finder and finder array.", "",
           "#include <cstdint>", "", '#include "internal/template_lookup.h"', ""] + decls
    ctx.write("zan_finders.h", "\n".join(hdr) + "\n")
    out = ["// Finder arrays by encoding space and map; a null entry means the map has no instructions",
           "// in that space.", "", '#include "zan_finders.h"', "",
           "const zan_finder_fn* const zan_finder_arrays[4][11] = {"]
    have = {(s, m): n for s, m, n in arrays}
    for s in range(4):
        out.append("  {" + ", ".join(have.get((s, m), "nullptr") for m in range(11)) + "},")
    out += ["};", ""]
    ctx.write("zan_finder_arrays.cpp", "\n".join(out))


# Every stored key of every finder as a record the length decoder could leave: the test of the
# lookup sets these fields and expects the key's template. Keys whose size inputs no prefix
# combination of their mode produces are left out.
CASE_FIELDS = ["mode", "mod", "reg", "rm", "srm", "lock", "rep", "rexb", "rexw", "osz", "asz", "p4",
               "modep5", "vexvalid", "map", "opcode", "template"]
OSZ = [1, 2, 2, 1, 2, 3, 2, 1, 1, 2, 1, 3]
DF64 = [1, 2, 3, 1, 2, 3, 2, 1, 1, 2, 1, 3]
ASZ = [1, 2, 3, 2, 1, 2]


def unpack(builder, key):
    vals = {}
    for inp, pos in builder.layout():
        vals[inp.name] = (key >> pos) & ((1 << inp.width) - 1)
    return vals


def record_fields(f, key):
    v = unpack(f.builder, key)
    plain = {"mode", "reg", "rm", "srm", "lock", "rep", "rexb", "rexw", "osz", "p4", "modep5", "vexvalid", "mod"}
    if any(n not in plain | {"mod3", "eosz", "eosz_df64", "easz", "_map", "cet"} for n in v):
        return None
    mode = v.get("mode", 2)
    rec = dict(mode=mode, mod=0, reg=v.get("reg", 0), rm=v.get("rm", 0), srm=v.get("srm", f.opcode & 7),
               lock=v.get("lock", 0), rep=v.get("rep", 0), rexb=v.get("rexb", 0), rexw=v.get("rexw", 0),
               osz=v.get("osz", 0), asz=0, p4=v.get("p4", 0), modep5=v.get("modep5", 0),
               vexvalid=f.space, map=f.map, opcode=f.opcode, template=f.keys[key])
    if "mod" in v:
        rec["mod"] = v["mod"]
    if "mod3" in v:
        rec["mod"] = 3 if v["mod3"] else 0
    if mode > 2 or v.get("cet", 0) != 0:
        return None
    for name, table in (("eosz", OSZ), ("eosz_df64", DF64)):
        if name in v:
            fits = [(o, w) for o in (0, 1) for w in (0, 1)
                    if table[o * 6 + w * 3 + mode] == v[name]
                    and ("osz" not in v or o == v["osz"]) and ("rexw" not in v or w == v["rexw"])
                    and (w == 0 or mode == 2)]
            if not fits:
                return None
            rec["osz"], rec["rexw"] = fits[0]
    if "easz" in v:
        fits = [a for a in (0, 1) if ASZ[a * 3 + mode] == v["easz"]]
        if not fits:
            return None
        rec["asz"] = fits[0]
    if rec["rexw"] and mode != 2:
        return None
    return rec


def emit_cases(ctx):
    rows = []
    for (space, map_), finders in sorted(ctx.shared.get("finders", {}).items()):
        for op in sorted(finders):
            f = finders[op]
            for key in sorted(f.keys):
                rec = record_fields(f, key)
                if rec is not None:
                    rows.append("  {" + ", ".join(str(rec[c]) for c in CASE_FIELDS) + "},")
    out = ["#pragma once", "// Every producible stored key of the generated finders, as record fields and the template",
           "// the key gives; read by the lookup tests.", "#include <cstdint>", "",
           "struct zan_finder_case {", "  uint8_t " + ", ".join(CASE_FIELDS[:-1]) + ";",
           "  uint32_t template_index;", "};", "",
           f"inline constexpr zan_finder_case zan_finder_cases[{len(rows)}] = {{"] + rows + ["};", ""]
    ctx.write("zan_finder_cases.h", "\n".join(out))
