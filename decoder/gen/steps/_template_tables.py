"""C++ tables of the templates step: templates, operand templates, index list, attribute sets, flag
records, capture chains and iform rows."""
import collections
import glob
import os

from steps._finders import data_file, map_of_file

N_TEMPLATES = 6474          # rows of zan_template_table, row 0 the invalid template
N_CHAIN_SLOTS = 6476        # chain tables have two slots beyond the last template
N_IFORMS = 6050


def nt_fn(name):
    return "zan_nt_" + name.lower()


class Numbers:
    """Name -> number lookups over the enumerations earlier steps loaded."""

    def __init__(self, ctx):
        enums = ctx.shared["enums"]
        self.ctx = ctx
        self.maps = {k: {n: i for i, n in enumerate(v)} for k, v in enums.items() if isinstance(v, list)}
        fields = ctx.shared["operand_fields"]
        self.maps["operand"] = {r["row_name"]: int(r["row"]) for r in fields}
        self.fields = {r["field"].lstrip("_") for r in fields}
        self.iform_class = dict(ctx.shared["iform"])

    def get(self, kind, name, where):
        n = self.maps[kind].get(name)
        self.ctx.check(n is not None, f"{where}: {name} is not a {kind} name")
        return n


def flag_tables(ctx, flags, num, templates):
    """Simple records by their numbers, the pairs they own, and one complex record per template that
    chooses by shift count."""
    flag_bits = ctx.shared["flag_bits"]
    n_simple = max(n for n, _, _ in flags.values()) + 1
    by_num = {n: (name, write, acts) for name, (n, write, acts) in flags.items()}
    pairs = []
    records = []
    for r in range(n_simple):
        if r not in by_num:
            records.append((0, 0, 0, 0, 0, 0, len(pairs)))
            continue
        name, write, acts = by_num[r]
        first = len(pairs)
        read = written = undef = 0
        for a in acts:
            flag, action = a.rsplit("-", 1)
            ctx.check(flag in flag_bits, f"flags.tsv {name}: unknown flag {flag}")
            bits = sum(1 << b for b in flag_bits[flag])
            if action == "tst":
                read |= bits
            else:
                written |= bits
            if action == "u":
                undef |= bits
            pairs.append((num.get("flag", flag, f"flags.tsv {name}"), num.get("flag_action", action, f"flags.tsv {name}")))
        records.append((len(acts), 1 if write == "may" else 0, 1 if write == "must" else 0, read, written, undef, first))
    complex_ = [(0, 0, 0, 0, 0, 0)]
    for t in sorted(templates.values(), key=lambda t: t.index):
        if t.flag_kind == "complex":
            one, many = t.flag_name.split("/")
            t.flag_index = len(complex_)
            complex_.append((2, 0, flags[one][0], flags[many][0], 0, 0))
        elif t.flag_kind == "simple":
            t.flag_index = flags[t.flag_name][0]
        else:
            t.flag_index = 0
    return records, pairs, complex_


def emit(ctx, templates, markers, attrs, flags, xtype_rows, xtypes):
    num = Numbers(ctx)
    order = [templates[i] for i in sorted(templates)]

    # operand templates, shared; row 0 is the invalid operand
    op_rows = [None]
    op_index = {}
    index_list = []
    runs = {(): 0}
    for t in order:
        ids = []
        for o in t.operands:
            k = o.key()
            if k not in op_index:
                op_index[k] = len(op_rows)
                op_rows.append(o)
            ids.append(op_index[k])
        ids = tuple(ids)
        if ids not in runs:
            runs[ids] = len(index_list)
            index_list.extend(ids)
        t.operand_base = runs[ids]
    # the markers no template names come last, so the rows the templates use keep their numbers
    for o in markers:
        ctx.check(o.key() not in op_index, f"operand marker {o.name}={o.value} is an operand of a template")
        op_index[o.key()] = len(op_rows)
        op_rows.append(o)

    # attribute sets; row 0 the empty set
    sets = [()]
    set_index = {(): 0}
    for t in order:
        s = tuple(sorted(attrs[a] for a in t.attrs))
        if s not in set_index:
            set_index[s] = len(sets)
            sets.append(s)
        t.attr_row = set_index[s]

    records, pairs, complex_ = flag_tables(ctx, flags, num, templates)

    # capture chains, one function per distinct step list
    pat_fns, op_fns = {}, {}
    for t in order:
        t.pat_fn = pat_fns.setdefault(tuple(t.pattern), len(pat_fns))
        t.op_fn = op_fns.setdefault(t.ochain, len(op_fns))

    check_totals(ctx, templates, op_rows, index_list, sets, records, pairs, complex_, pat_fns, op_fns)

    out = ["// Instruction templates, operand templates, the operand index list, attribute sets,",
           "// element types and flag records.", "",
           '#include "internal/templates.h"', "",
           f"const zan_inst_s zan_template_table[{N_TEMPLATES}] = {{"]
    for i in range(N_TEMPLATES):
        t = templates.get(i)
        if t is None:
            out.append("  {0, 3, 0, 0, 0, 0, 0, 0},")
            continue
        iform = num.get("iform", t.iform, t.where)
        out.append(f"  {{{len(t.operands)}, {t.cpl}, {1 if t.flag_kind == 'complex' else 0}, {t.exc}, "
                   f"{t.flag_index}, {iform}, {t.operand_base}, {t.attr_row}}},  // {i} {t.iform}")
    out += ["};", "", f"const zan_operand_s zan_operand_table[{len(op_rows)}] = {{", "  {0, 0, 0, 0, 0, 0, 0, 0, 0},"]
    for o in op_rows[1:]:
        w = f"operand {o.name}"
        if o.kind in ("NT_LOOKUP_FN", "NT_LOOKUP_FN4"):
            u = num.get("nonterminal", o.value, w)
        elif o.kind == "REG":
            u = num.get("reg", o.value, w)
        else:
            u = o.value
        out.append(f"  {{{num.get('operand', o.name, w)}, {num.get('operand_visibility', o.vis, w)}, "
                   f"{num.get('operand_action', o.action, w)}, {num.get('operand_width', o.width, w)}, "
                   f"{num.get('operand_type', o.kind, w)}, {xtypes[o.xtype]}, {o.cvt}, "
                   f"{1 if o.kind.startswith('NT_') else 0}, {u}u}},  // {o.name} {o.value}")
    out += ["};", "", f"const uint16_t zan_operand_index_list[{max(1, len(index_list))}] = {{"]
    out += ["  " + ", ".join(str(x) for x in index_list[i:i + 16]) + "," for i in range(0, len(index_list), 16)] or ["  0,"]
    out += ["};", "", f"const uint64_t zan_attribute_table[{len(sets)}][2] = {{"]
    for s in sets:
        lo = sum(1 << a for a in s if a < 64)
        hi = sum(1 << (a - 64) for a in s if a >= 64)
        out.append(f"  {{0x{lo:x}ull, 0x{hi:x}ull}},")
    out += ["};", "", f"const unsigned zan_attribute_table_rows = {len(sets)};", "",
            "const zan_xtype_row zan_xtype_info[21] = {"]
    out += [f"  {{{et}, {bits}}}," for et, bits in xtype_rows]
    out += ["};", "", f"const zan_flag_action_pair zan_flag_action_table[{max(1, len(pairs))}] = {{"]
    out += [f"  {{{f}, {a}}}," for f, a in pairs]
    out += ["};", "", f"const zan_inst_flags zan_inst_flags_table[{len(records)}] = {{"]
    out += [f"  {{{c}, {m}, {mu}, {{0x{r:x}u}}, {{0x{w:x}u}}, {{0x{u:x}u}}, {f}}}," for c, m, mu, r, w, u, f in records]
    out += ["};", "", f"const unsigned zan_inst_flags_table_rows = {len(records)};", "",
            f"const zan_complex_flags zan_complex_flags_table[{len(complex_)}] = {{"]
    out += ["  {" + ", ".join(str(x) for x in c) + "}," for c in complex_]
    out += ["};", "", f"const unsigned zan_complex_flags_table_rows = {len(complex_)};", ""]
    ctx.write("zan_template_tables.cpp", "\n".join(out))

    emit_chains(ctx, num, templates, pat_fns, op_fns)
    ctx.shared["template_numbers"] = num


def emit_chains(ctx, num, templates, pat_fns, op_fns):
    out = ["// Capture chains: one function per distinct step list; a chain stops at the first step",
           "// that leaves `error` set and returns it.", "",
           '#include "internal/templates.h"', '#include "nonterminals.h"', "",
           "namespace {", "",
           "// Slots no template uses; never called by a decode, which ends before the chains when the",
           "// template is the invalid one.",
           "uint32_t zan_chain_unused(zan_decoded_inst_s*) { return ZAN_ERROR_GENERAL_ERROR; }", ""]
    for steps, n in sorted(pat_fns.items(), key=lambda kv: kv[1]):
        out.append(f"uint32_t zan_pattern_chain_{n}(zan_decoded_inst_s* d) {{  // {' '.join(steps) or 'empty'}")
        if steps:
            out.append("  zan_operand_storage_s* o = &d->_operands;")
        for s in steps:
            out.append(f"  {nt_fn(s)}(d);")
            out.append("  if (const uint32_t e = zan_storage_get_error(o)) return e;")
        if not steps:
            out.append("  (void)d;")
        out += ["  return 0;", "}", ""]
    for steps, n in sorted(op_fns.items(), key=lambda kv: kv[1]):
        out.append(f"uint32_t zan_operand_chain_{n}(zan_decoded_inst_s* d) {{")
        if steps:
            out.append("  zan_operand_storage_s* o = &d->_operands;")
        else:
            out.append("  (void)d;")
        for field, kind, value in steps:
            ctx.check(field in num.fields, f"operand chain stores into unknown field {field}")
            if kind.startswith("NT_"):
                out.append(f"  {nt_fn(value)}(d);")
                out.append(f"  zan_storage_set_{field}(o, zan_storage_get_outreg(o));")
                out.append("  if (const uint32_t e = zan_storage_get_error(o)) return e;")
            elif kind == "REG":
                out.append(f"  zan_storage_set_{field}(o, {num.get('reg', value, 'operand chain')});  // {value}")
            else:
                out.append(f"  zan_storage_set_{field}(o, {value});")
        out += ["  return 0;", "}", ""]
    out += ["}  // namespace", ""]
    for table, fns, attr in (("zan_pattern_chains", pat_fns, "pat_fn"), ("zan_operand_chains", op_fns, "op_fn")):
        kind = table[4:-7]
        out.append(f"const zan_chain_fn {table}[{N_CHAIN_SLOTS}] = {{")
        for i in range(N_CHAIN_SLOTS):
            t = templates.get(i)
            out.append(f"  zan_{kind}_chain_{getattr(t, attr)}," if t else "  zan_chain_unused,")
        out += ["};", ""]
    ctx.write("zan_chains.cpp", "\n".join(out))


# The design's totals over the whole template table.
DESIGN_TOTALS = {
    "operand templates": 1335, "operand index entries": 7796, "attribute sets": 179,
    "simple flag records": 95, "complex flag records": 37, "flag-action pairs": 450,
    "pattern chain functions": 136, "operand chain functions": 628, "ring-0 templates": 63,
    "templates calling MODRM": 2946, "iforms without a template": 0,
    "templates with 0 operands": 31, "templates with 1 operands": 63, "templates with 2 operands": 1402,
    "templates with 3 operands": 2578, "templates with 4 operands": 2046, "templates with 5 operands": 305,
    "templates with 6 operands": 24, "templates with 7 operands": 20, "templates with 8 operands": 0,
    "templates with 9 operands": 0, "templates with 10 operands": 2, "templates with 11 operands": 2,
}


def check_totals(ctx, templates, op_rows, index_list, sets, records, pairs, complex_, pat_fns, op_fns):
    """The global counts over the whole template table. A total this table is known to miss is
    pinned in template_totals.tsv at the value it has, so that any change to it shows."""
    counts = collections.Counter(len(t.operands) for t in templates.values())
    have_form = {t.iform for t in templates.values()}
    built = {
        "operand templates": len(op_rows), "operand index entries": len(index_list),
        "attribute sets": len(sets), "simple flag records": len(records),
        "complex flag records": len(complex_), "flag-action pairs": len(pairs),
        "pattern chain functions": len(pat_fns), "operand chain functions": len(op_fns),
        "ring-0 templates": sum(1 for t in templates.values() if t.cpl == 0),
        "templates calling MODRM": sum(1 for t in templates.values() if "MODRM" in t.pattern),
        "iforms without a template": sum(1 for name, _ in ctx.shared["iform"][1:N_IFORMS] if name not in have_form),
    }
    for n in range(12):
        built[f"templates with {n} operands"] = counts.get(n, 0)
    ctx.check(set(counts) <= set(range(12)), f"operand counts {dict(counts)}")
    check_pinned_totals(ctx, "template_totals.tsv", DESIGN_TOTALS, built)


def check_pinned_totals(ctx, filename, design, built):
    """Checks built figures against the design's. A figure this data does not reach is pinned in
    `filename` at the value it has, so that any move shows: the check fails when a pinned figure moves
    (update the row) or reaches the design's value (drop the row)."""
    pinned = {}
    path = ctx.data(filename)
    if os.path.exists(path):
        with open(path) as f:
            for n, line in enumerate(f, 1):
                if line.strip() and not line.startswith("#"):
                    name, stated, value = line.rstrip("\n").split("\t")[:3]
                    ctx.check(name in design and int(stated) == design[name],
                              f"{filename}:{n}: {name} is not a design figure of {stated}")
                    pinned[name] = int(value)
    for name, want in design.items():
        got = built[name]
        if name in pinned:
            ctx.check(got == pinned[name], f"{name}: {got}, pinned at {pinned[name]} in {filename}"
                      + (" (now the design's value: drop the row)" if got == want else ""))
            ctx.check(pinned[name] != want, f"{filename}: {name} pinned at the design's value")
        else:
            ctx.check(got == want, f"{name}: {got}, the design has {want}")


def emit_iforms(ctx, rows_of):
    """Iform rows (class, category, extension, isa-set, mnemonic pair), the per-iclass form ranges and
    the mnemonic pairs."""
    forms = ctx.shared["iform"]                  # (name, iclass) by iform number, INVALID .. LAST
    iclasses = ctx.shared["iclass"]
    iclass_num = ctx.shared["iclass_number"]
    info = {}
    # The maps each iform and each iclass has templates in: a row stands in the file of the first.
    maps_of = collections.defaultdict(set)
    iclass_of = dict(forms)
    for t in ctx.shared["templates"].values():
        maps_of[t.iform].add(t.space_map)
        maps_of[iclass_of.get(t.iform)].add(t.space_map)
    # one iform_info_<space>_<map>.tsv per map; a name has one row in all of them
    for path in sorted(glob.glob(ctx.data("iform_info*.tsv"))):
        fname = os.path.basename(path)
        map_of_file(ctx, "iform_info", fname, "tsv")
        for n, line in rows_of(path):
            name, cat, ext, isa = line.split("\t")
            ctx.check(name in iclass_num or name in ctx.shared["iform_number"], f"{fname}:{n}: unknown {name}")
            ctx.check(name not in info, f"{fname}:{n}: {name} already has a row")
            ctx.check(maps_of[name], f"{fname}:{n}: no template has the form or class {name}")
            home = data_file("iform_info", *min(maps_of[name]), "tsv")
            ctx.check(fname == home, f"{fname}:{n}: the row of {name} belongs in {home}, the file of its first map")
            info[name] = (int(cat), int(ext), int(isa))
    pairs = []
    pair_of = {}
    for n, line in rows_of(ctx.data("mnemonic_pairs.tsv")):
        pos, first, att, classes = line.split("\t")
        ctx.check(int(pos) == 2 * len(pairs), f"mnemonic_pairs.tsv:{n}: pair positions go in steps of 2")
        pairs.append((first.replace("_", " "), att.replace("_", " ")))
        for c in ([] if classes == "-" else classes.split(",")):
            ctx.check(c in iclass_num, f"mnemonic_pairs.tsv:{n}: unknown iclass {c}")
            pair_of[c] = int(pos)
    ctx.check(len(pairs) == 54, f"{len(pairs)} mnemonic pairs, expected 54")
    ctx.check(len(forms) == N_IFORMS + 1, f"{len(forms)} iform rows with LAST, expected {N_IFORMS + 1}")
    out = ["// Iform rows, the iform range of every iclass, and the mnemonic pairs.", "",
           '#include "internal/templates.h"', "", f"const zan_iform_row zan_iform_rows[{N_IFORMS}] = {{",
           "  {0, 0, 0, 0, 0},"]
    first = {}
    count = collections.Counter()
    # every category and extension has its number and name; the rows use each of them
    numbers = ctx.shared["numbers"]
    categories = {v for v, n in numbers["category"] if n not in ("INVALID", "LAST")}
    extensions = {v for v, n in numbers["extension"] if n not in ("INVALID", "LAST")}
    used_cat, used_ext = set(), set()
    for i in range(1, N_IFORMS):
        name, iclass = forms[i]
        cat, ext, isa = info.get(name) or info.get(iclass) or (0, 0, 0)
        # isa-set 0 is on no chip: such a form would be refused everywhere as invalid for the chip
        ctx.check(0 < isa < 109, f"iform {name}: isa-set {isa}, not one of 1-108")
        ctx.check(cat in categories, f"iform {name}: category {cat} is not one enum_numbers.tsv lists")
        ctx.check(ext in extensions, f"iform {name}: extension {ext} is not one enum_numbers.tsv lists")
        used_cat.add(cat)
        used_ext.add(ext)
        c = iclass_num[iclass]
        first.setdefault(c, i)
        count[c] += 1
        out.append(f"  {{{c}, {cat}, {ext}, {isa}, {pair_of.get(iclass, 0)}}},  // {name}")
    ctx.check(used_cat == categories, f"categories no iform row uses: {sorted(categories - used_cat)}")
    ctx.check(used_ext == extensions, f"extensions no iform row uses: {sorted(extensions - used_ext)}")
    out += ["};", "", f"const uint32_t zan_iclass_iform_count[{len(iclasses)}] = {{"]
    out += ["  " + ", ".join(str(count[c]) for c in range(i, min(i + 16, len(iclasses)))) + ","
            for i in range(0, len(iclasses), 16)]
    out += ["};", "", f"const uint32_t zan_iclass_first_iform[{len(iclasses)}] = {{"]
    out += ["  " + ", ".join(str(first.get(c, 0)) for c in range(i, min(i + 16, len(iclasses)))) + ","
            for i in range(0, len(iclasses), 16)]
    out += ["};", "", f"const char* const zan_mnemonic_pairs[{2 * len(pairs)}] = {{"]
    out += [f'  "{a}", "{b}",' for a, b in pairs]
    out += ["};", ""]
    ctx.write("zan_iform_rows.cpp", "\n".join(out))
