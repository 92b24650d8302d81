"""The decoder enumerations: C enums, their name tables and the name/value operations.

Reads data/enum_values.tsv, enum_numbers.tsv, attributes.tsv, registers.tsv, iclass.tsv, iform.tsv,
enum_numbers_stated.tsv and flag_bits.tsv; writes zan_enums.h, zan_enum_tables.cpp and
zan_enum_stated_pairs.h. Leaves in ctx.shared: 'iclass' (names by value), 'iform' (list of (name, iclass name) by value),
'iclass_number' / 'iform_number' (name -> value), 'reg' (names by value), 'numbers' (the
enumerations known by number: key -> [(value, name)]), 'flag_bits' (flag -> bit positions), 'enums'
(enumeration key -> names by value) and 'enum_types' (enumeration key -> C type name).
"""
import re

# Named enumerations: (key in the data files, C type, enumerator kind).
# The operations are named after the type: <type>2str, <type>_from_str, <type>_last.
NAMED = [
    ("error", "zan_error_enum_t", "ERROR"),
    ("chip", "zan_chip_enum_t", "CHIP"),
    ("operand_action", "zan_operand_action_enum_t", "OPERAND_ACTION"),
    ("operand_type", "zan_operand_type_enum", "OPERAND_TYPE"),
    ("operand_visibility", "zan_operand_visibility_enum", "OPVIS"),
    ("operand_width", "zan_operand_width_enum", "OPERAND_WIDTH"),
    ("flag", "zan_flag_enum", "FLAG"),
    ("flag_action", "zan_flag_action_enum", "FLAG_ACTION"),
    ("nonterminal", "zan_nonterminal_enum", "NONTERMINAL"),
]

NUMBER_ONLY = [
    ("category", "zan_category_enum_t", "CATEGORY"),
    ("extension", "zan_extension_enum_t", "EXTENSION"),
    ("isa_set", "zan_isa_set_enum_t", "ISA_SET"),
    ("attribute", "zan_attribute_enum_t", "ATTRIBUTE"),
    ("reg_class", "zan_reg_class_enum_t", "REG_CLASS"),
    ("machine_mode", "zan_machine_mode_enum_t", "MACHINE_MODE"),
    ("address_width", "zan_address_width_enum_t", "ADDRESS_WIDTH"),
    ("syntax", "zan_syntax_enum_t", "SYNTAX"),
    ("operand_element_type", "zan_operand_element_type_enum_t", "OPERAND_ELEMENT_TYPE"),
]

# Row counts (LAST + 1) every named enumeration must have.
ROWS = {
    "iclass": 1527, "iform": 6051, "chip": 49, "error": 20, "nonterminal": 248,
    "operand_action": 9, "operand_type": 8, "operand_visibility": 5, "operand_width": 116,
    "reg": 283, "flag": 23, "flag_action": 9,
}

# The enumerations numbered by the byte-wise order of their names (INVALID first, LAST last).
ASCII_ORDERED = ["iclass", "nonterminal", "operand_type", "operand_visibility"]

# Register-range groups in the order of the range table (byte-wise order of the group names).
REG_GROUPS = ["BNDCFG", "BNDSTAT", "BOUND", "CR", "DR", "FLAGS", "GPR16", "GPR32", "GPR64", "GPR8",
              "GPR8h", "INVALID", "IP", "MASK", "MMX", "MSR", "MXCSR", "PSEUDO", "PSEUDOX87", "SR",
              "TMP", "X87", "XCR", "XMM", "YMM", "ZMM"]


def rows(path):
    """Non-comment, non-empty lines split at tabs."""
    out = []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            out.append(line.split("\t"))
    return out


def ascii_key(s):
    return s.encode()


def enumerator(kind, name):
    """ZAN_<KIND>_<NAME>: upper case, with st(3) -> ST3."""
    ident = re.sub(r"[^A-Za-z0-9_]", "", name).upper()
    return f"ZAN_{kind}_{ident}"


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def check_numbered(ctx, key, names):
    ctx.check(names and names[0] in ("INVALID", "NONE"), f"{key}: value 0 must be INVALID (or NONE)")
    ctx.check(names[-1] == "LAST", f"{key}: the last row must be LAST")
    ctx.check(len(set(names)) == len(names), f"{key}: duplicate names")
    if key in ROWS:
        ctx.check(len(names) == ROWS[key], f"{key}: {len(names)} rows, expected {ROWS[key]}")
    if key in ASCII_ORDERED:
        body = names[1:-1]
        ctx.check(body == sorted(body, key=ascii_key), f"{key}: names are not in byte-wise order")


def load_values(ctx):
    enums = {}
    for enum, value, name, *_ in rows(ctx.data("enum_values.tsv")):
        lst = enums.setdefault(enum, [])
        ctx.check(int(value) == len(lst), f"enum_values.tsv: {enum} value {value} out of sequence")
        lst.append(name)
    for key, _, _ in NAMED:
        ctx.check(key in enums, f"enum_values.tsv lacks {key}")
        check_numbered(ctx, key, enums[key])
    return enums


def load_attributes(ctx):
    """attributes.tsv: every attribute the templates may carry, numbered 1 .. N without a gap (the
    attribute enumeration operations count them and give the i-th as i + 1)."""
    values = [(0, "INVALID")]
    for value, name, *_ in rows(ctx.data("attributes.tsv")):
        ctx.check(int(value) == len(values), f"attributes.tsv: attribute {name} is number {value}, "
                  f"expected {len(values)} (numbers run from 1 without a gap)")
        ctx.check(all(name != n for _, n in values), f"attributes.tsv: attribute {name} listed twice")
        values.append((int(value), name))
    ctx.check(len(values) <= 128, "attributes.tsv: an attribute set holds numbers 0-127")
    values.append((len(values), "LAST"))
    return values


def load_numbers(ctx):
    nums = {"attribute": load_attributes(ctx)}
    for enum, value, name, *_ in rows(ctx.data("enum_numbers.tsv")):
        ctx.check(enum != "attribute", "enum_numbers.tsv: attribute numbers live in attributes.tsv")
        nums.setdefault(enum, []).append((int(value), name))
    for key, _, _ in NUMBER_ONLY:
        ctx.check(key in nums, f"enum_numbers.tsv lacks {key}")
        vals = [v for v, _ in nums[key]]
        ctx.check(vals == sorted(vals) and len(set(vals)) == len(vals), f"{key}: values out of order")
        ctx.check(nums[key][0] == (0, "INVALID") and nums[key][-1][1] == "LAST",
                  f"{key}: must start with INVALID 0 and end with LAST")
    return nums


def load_registers(ctx):
    regs, groups = [], []
    for value, group, name in rows(ctx.data("registers.tsv")):
        ctx.check(int(value) == len(regs), f"registers.tsv: value {value} out of sequence")
        regs.append(name)
        groups.append(group)
    regs.append("LAST")
    check_numbered(ctx, "reg", regs)
    ranges = []
    for g in REG_GROUPS:
        members = [i for i, gg in enumerate(groups) if gg == g]
        ctx.check(members, f"register group {g} is empty")
        if g == "INVALID":
            # ERROR belongs to no group of its own; the INVALID range runs up to it.
            members = [0, regs.index("ERROR")]
        else:
            ctx.check(members == list(range(members[0], members[-1] + 1)), f"register group {g} is not contiguous")
        ranges.append((g + "_FIRST", members[0]))
        ranges.append((g + "_LAST", members[-1]))
    ctx.check(len(ranges) == 52, "register range table must have 52 rows")
    return regs, ranges


def load_iclasses(ctx):
    names, notes = [], {}
    for name, note, *_ in rows(ctx.data("iclass.tsv")):
        names.append(name)
        notes[name] = note
    ctx.check(names == sorted(names, key=ascii_key), "iclass.tsv: classes are not in byte-wise order")
    names = ["INVALID"] + names + ["LAST"]
    check_numbered(ctx, "iclass", names)
    return names, notes


def load_iforms(ctx, iclasses):
    iclass_set = set(iclasses[1:-1])
    by_class = {}
    notes = {}
    for name, iclass, note, *_ in rows(ctx.data("iform.tsv")):
        ctx.check(iclass in iclass_set, f"iform {name}: unknown iclass {iclass}")
        ctx.check(name == iclass or name.startswith(iclass + "_"), f"iform {name} does not begin with its iclass {iclass}")
        # The longest class name that prefixes the form is its class, so the data cannot
        # file a form under a shorter class by mistake.
        parts = name.split("_")
        longest = max(("_".join(parts[:i]) for i in range(1, len(parts) + 1) if "_".join(parts[:i]) in iclass_set), key=len)
        ctx.check(longest == iclass, f"iform {name}: filed under {iclass} but {longest} is its class")
        ctx.check(name not in notes, f"iform {name} listed twice")
        by_class.setdefault(iclass, []).append(name)
        notes[name] = note
    forms = [("INVALID", "INVALID")]
    for c in iclasses[1:-1]:
        for f in sorted(by_class.get(c, []), key=ascii_key):
            forms.append((f, c))
    forms.append(("LAST", "INVALID"))
    empty = [c for c in iclasses[1:-1] if c not in by_class]
    ctx.check(empty == ["NOP%d" % i for i in range(2, 10)],
              "classes without forms must be exactly NOP2 .. NOP9, got " + " ".join(empty))
    ctx.check(max(len(v) for v in by_class.values()) == 28 and len(by_class["NOP"]) == 28,
              "NOP must be the largest class with 28 forms")
    check_numbered(ctx, "iform", [f for f, _ in forms])
    return forms, notes


NOTE_KINDS = ("stated", "harvested", "derived", "authored")


def check_notes(ctx, key, names, notes):
    """Each row says how its name was obtained; a 'stated N' note must agree with the row's number."""
    for value, name in enumerate(names):
        if value == 0 or value == len(names) - 1:
            continue
        note = notes[name]
        ctx.check(note.split(":")[0].split(" ")[0] in NOTE_KINDS, f"{key} {name}: unknown note '{note}'")
        if note.startswith("stated "):
            ctx.check(note == f"stated {value}", f"{key} {name}: note '{note}' but its number is {value}")


def check_stated(ctx, tables):
    """Every (enumeration, number, name) the tables must reproduce."""
    bad = []
    pairs = {}
    for key, value, name, *_ in rows(ctx.data("enum_numbers_stated.tsv")):
        table = tables.get(key)
        ctx.check(table is not None, f"enum_numbers_stated.tsv: unknown enumeration {key}")
        v = int(value)
        got = table[v] if v < len(table) else None
        if got != name:
            bad.append(f"{key} {v}: stated {name}, table has {got}")
        pairs.setdefault(key, []).append((v, name))
    ctx.check(not bad, "stated numbers do not hold:\n  " + "\n  ".join(bad))
    return pairs


def check_enumerators(ctx, named, number_only, regs, ranges):
    """Upper-casing names (st(0) -> ST0, of -> OF) must not make two enumerators of one type equal."""
    groups = [(kind, names) for _, kind, names in named]
    groups.append(("REG", regs + [n for n, _ in ranges]))
    groups += [(kind, [n for _, n in values]) for _, kind, values in number_only]
    for kind, names in groups:
        seen, dup = set(), []
        for ident in (enumerator(kind, n) for n in names):
            if ident in seen:
                dup.append(ident)
            seen.add(ident)
        ctx.check(not dup, f"{kind}: names collide as enumerators: {' '.join(dup)}")


def load_flag_bits(ctx, flags):
    """flag_bits.tsv: the bits of every flag of the enumeration in a flag set, none shared."""
    bits = {}
    for name, positions in rows(ctx.data("flag_bits.tsv")):
        ctx.check(name in flags[1:-1], f"flag_bits.tsv: unknown flag {name}")
        ctx.check(name not in bits, f"flag_bits.tsv: flag {name} listed twice")
        bits[name] = [int(b) for b in positions.split(",")]
        ctx.check(all(0 <= b < 32 for b in bits[name]), f"flag_bits.tsv: flag {name} outside bits 0-31")
    ctx.check(set(bits) == set(flags[1:-1]), f"flag_bits.tsv lacks {sorted(set(flags[1:-1]) - set(bits))}")
    taken = [b for bs in bits.values() for b in bs]
    ctx.check(len(taken) == len(set(taken)), "flag_bits.tsv: two flags share a bit")
    return bits


def gen_header(named, number_only, regs, ranges, flags, flag_bits):
    out = ["// The decoder enumerations. Every enumeration is an unsigned 32-bit number; the named ones have",
           "// name tables (zan/enums.h declares their operations).",
           "#pragma once", "", "#include <cstdint>", ""]

    def emit(ctype, entries):
        out.append(f"enum {ctype} : uint32_t {{")
        for ident, value in entries:
            out.append(f"  {ident} = {value},")
        out.append("};")
        out.append("")

    for ctype, kind, names in named:
        emit(ctype, [(enumerator(kind, n), i) for i, n in enumerate(names)])
    reg_entries = [(enumerator("REG", n), i) for i, n in enumerate(regs)]
    reg_entries += [(enumerator("REG", n), v) for n, v in ranges]
    emit("zan_reg_enum_t", reg_entries)
    for ctype, kind, values in number_only:
        emit(ctype, [(enumerator(kind, n), v) for v, n in values])

    out.append("// The bits of each flag in a flag set (zan_flag_bits), by flag value; INVALID and LAST have none.")
    out.append("inline constexpr uint32_t zan_flag_set_masks[ZAN_FLAG_LAST + 1] = {")
    masks = [sum(1 << b for b in flag_bits.get(f, [])) for f in flags]
    out += [f"  0x{m:x}u,  // {f}" for f, m in zip(flags, masks)]
    out.append("};")
    out.append("")
    out.append("// Value to name: the name of row min(v, LAST), never null. Name to value: exact, case-sensitive;")
    out.append("// a miss gives 0 (LAST for errors). Register names are looked up among the range names too.")
    for ctype, _, names in named:
        out.append(f"const char* {ctype}2str(uint32_t v);")
        out.append(f"{ctype} {ctype}_from_str(const char* s);")
        out.append(f"{ctype} {ctype}_last();")
    out.append("const char* zan_reg_enum_name(uint32_t v);")
    out.append("zan_reg_enum_t zan_reg_enum_t_from_str(const char* s);")
    out.append("zan_reg_enum_t zan_reg_enum_t_last();")
    out.append(f"// Rows of the register range table (i < {len(ranges)}): GPR64_FIRST, GPR64_LAST, ...; null past the end.")
    out.append("const char* zan_reg_range_name(uint32_t i);")
    out.append("zan_reg_enum_t zan_reg_range_value(uint32_t i);")
    out.append("")
    return "\n".join(out)


def gen_tables(named, regs, ranges):
    out = ['#include "zan_enums.h"', "", "#include <cstring>", "",
           "namespace {", "",
           "struct name_row {", "  const char* name;", "  uint32_t value;", "};", "",
           "// Linear scan up to the terminating row (null name); used outside decoding only.",
           "uint32_t find(const name_row* t, const char* s, uint32_t miss) {",
           "  if (s == nullptr) return miss;",
           "  for (; t->name != nullptr; ++t)",
           "    if (std::strcmp(t->name, s) == 0) return t->value;",
           "  return miss;",
           "}", ""]

    def table(var, entries):
        out.append(f"const name_row {var}[] = {{")
        for n, v in entries:
            out.append(f"  {{{c_string(n)}, {v}}},")
        out.append(f"  {{nullptr, {entries[-1][1] if var != 'reg_range_names' else len(regs) - 1}}},")
        out.append("};")
        out.append("")

    for ctype, _, names in named:
        table(ctype + "_names", [(n, i) for i, n in enumerate(names)])
    table("zan_reg_enum_t_names", [(n, i) for i, n in enumerate(regs)])
    table("reg_range_names", ranges)
    out.append("}  // namespace")
    out.append("")

    for ctype, _, names in named:
        last = len(names) - 1
        miss = last if ctype == "zan_error_enum_t" else 0
        out += [f"const char* {ctype}2str(uint32_t v) {{",
                f"  return {ctype}_names[v < {last}u ? v : {last}u].name;",
                "}",
                f"{ctype} {ctype}_from_str(const char* s) {{",
                f"  return static_cast<{ctype}>(find({ctype}_names, s, {miss}));",
                "}",
                f"{ctype} {ctype}_last() {{ return static_cast<{ctype}>({last}); }}", ""]
    last = len(regs) - 1
    out += ["const char* zan_reg_enum_name(uint32_t v) {",
            f"  return zan_reg_enum_t_names[v < {last}u ? v : {last}u].name;",
            "}",
            "zan_reg_enum_t zan_reg_enum_t_from_str(const char* s) {",
            f"  uint32_t v = find(zan_reg_enum_t_names, s, {last + 1});",
            f"  if (v == {last + 1}) v = find(reg_range_names, s, 0);",
            "  return static_cast<zan_reg_enum_t>(v);",
            "}",
            f"zan_reg_enum_t zan_reg_enum_t_last() {{ return static_cast<zan_reg_enum_t>({last}); }}",
            "const char* zan_reg_range_name(uint32_t i) {",
            f"  return i < {len(ranges)}u ? reg_range_names[i].name : nullptr;",
            "}",
            "zan_reg_enum_t zan_reg_range_value(uint32_t i) {",
            f"  return static_cast<zan_reg_enum_t>(reg_range_names[i < {len(ranges)}u ? i : {len(ranges)}u].value);",
            "}", ""]
    return "\n".join(out)


def gen_stated(pairs, ctypes):
    out = ["// Every (number, name) pair the enumerations are required to reproduce; read by the tests.",
           "#pragma once", "", "#include <cstdint>", "",
           "struct zan_stated_pair_s {", "  uint32_t value;", "  const char* name;", "};", ""]
    for key in sorted(pairs):
        out.append(f"inline constexpr zan_stated_pair_s zan_stated_{key}_pairs[] = {{")
        for v, n in pairs[key]:
            out.append(f"  {{{v}, {c_string(n)}}},")
        out.append("};")
        out.append("")
    return "\n".join(out)


def run(ctx):
    values = load_values(ctx)
    numbers = load_numbers(ctx)
    regs, ranges = load_registers(ctx)
    iclasses, iclass_notes = load_iclasses(ctx)
    forms, iform_notes = load_iforms(ctx, iclasses)
    check_notes(ctx, "iclass", iclasses, iclass_notes)
    check_notes(ctx, "iform", [f for f, _ in forms], iform_notes)
    iform_names = [f for f, _ in forms]

    tables = {key: values[key] for key, _, _ in NAMED}
    tables.update(iclass=iclasses, iform=iform_names, reg=regs)
    pairs = check_stated(ctx, tables)

    named = [("zan_iclass_enum_t", "ICLASS", iclasses), ("zan_iform_enum_t", "IFORM", iform_names)]
    named += [(ctype, kind, values[key]) for key, ctype, kind in NAMED]
    number_only = [(ctype, kind, numbers[key]) for key, ctype, kind in NUMBER_ONLY]

    check_enumerators(ctx, named, number_only, regs, ranges)
    flag_bits = load_flag_bits(ctx, values["flag"])
    ctx.write("zan_enums.h", gen_header(named, number_only, regs, ranges, values["flag"], flag_bits))
    ctx.write("zan_enum_tables.cpp", gen_tables(named, regs, ranges))
    ctx.write("zan_enum_stated_pairs.h", gen_stated(pairs, None))

    ctx.shared["iclass"] = iclasses
    ctx.shared["iclass_number"] = {n: i for i, n in enumerate(iclasses)}
    ctx.shared["iform"] = forms
    ctx.shared["iform_number"] = {n: i for i, (n, _) in enumerate(forms)}
    ctx.shared["reg"] = regs
    ctx.shared["numbers"] = numbers
    ctx.shared["flag_bits"] = flag_bits
    ctx.shared["enums"] = dict(values, iclass=iclasses, iform=iform_names, reg=regs)
    ctx.shared["enum_types"] = dict({key: ctype for key, ctype, _ in NAMED + NUMBER_ONLY},
                                    iclass="zan_iclass_enum_t", iform="zan_iform_enum_t", reg="zan_reg_enum_t")
