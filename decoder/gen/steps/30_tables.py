"""The start-up tables: register classes, widest registers and widths, operand widths, size words,
chip isa-set masks and decorator texts.

Writes zan_table_values.h/.cpp: constant rows that the hand-written start-up fill
(decoder/src/tables_init.cpp and friends) copies into the decoder's tables once. The rows are
numbers; the names of each row stand in a comment beside it.
"""
import os
import re

N_REGS = 282          # registers 0-281; 282 is LAST
N_REG_CLASSES = 26
N_WIDTHS = 116        # width codes 0-115 (LAST included)
N_CHIPS = 48          # chips 0-47 have a row; 48 is LAST
N_ISA_SETS = 108
N_SIZE_WORDS = 65     # indexed by operand size in bytes, 0-64
N_DECORATOR_ROWS = 5


def read_rows(ctx, name, ncols):
    rows = []
    with open(ctx.data(name)) as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            ctx.check(len(cols) == ncols, f"{name}:{lineno}: {len(cols)} columns, want {ncols}")
            rows.append(cols)
    return rows


def unquote(ctx, text, where):
    ctx.check(len(text) >= 2 and text[0] == '"' and text[-1] == '"', f"{where}: text must be quoted")
    return text[1:-1]


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def enum_names(ctx, key):
    """The names of one named enumeration in value order, LAST included (from the enumeration step)."""
    enums = ctx.shared.get("enums")
    ctx.check(enums is not None and key in enums, f"the enumeration {key} has not been loaded")
    return list(enums[key])


def check_names(ctx, key, ours, what):
    theirs = [n for n in enum_names(ctx, key) if n != "LAST"]
    ctx.check(theirs == ours, f"{what}: names differ from the {key} enumeration")


def number_only_names(ctx, key):
    """{value: name} of an enumeration that is known by number only (enum_numbers.tsv)."""
    out = {}
    for cols in read_rows(ctx, "enum_numbers.tsv", 4):
        if cols[0] == key:
            out[int(cols[1])] = cols[2]
    return out


def enumerator(kind, name):
    """The C++ enumerator of a name, as the enumeration step writes it (st(3) -> ZAN_REG_ST3)."""
    return f"ZAN_{kind}_" + re.sub(r"[^A-Za-z0-9_]", "", name).upper()


# ---------------------------------------------------------------- registers

def load_registers(ctx):
    rows = read_rows(ctx, "register_tables.tsv", 7)
    ctx.check(len(rows) == N_REGS, f"register_tables.tsv: {len(rows)} registers, want {N_REGS}")
    names = [r[0] for r in rows]
    ctx.check(len(set(names)) == len(names), "register_tables.tsv: a register name repeats")
    index = {n: i for i, n in enumerate(names)}
    check_names(ctx, "reg", names, "register_tables.tsv")

    # Class numbers follow the ASCII order of the class names, INVALID kept at 0.
    used = {r[1] for r in rows} | {r[2] for r in rows if r[2] != "-"}
    classes = ["INVALID"] + sorted(used - {"INVALID"})
    ctx.check(len(classes) == N_REG_CLASSES, f"{len(classes)} register classes, want {N_REG_CLASSES}")
    stated = number_only_names(ctx, "reg_class")
    ctx.check(stated.get(len(classes)) == "LAST" and all(stated.get(i, n) == n for i, n in enumerate(classes)),
              "register classes differ from the register-class enumeration")
    cls = {n: i for i, n in enumerate(classes)}

    out = []
    for name, klass, sub, widest, widest32, bits, bits64 in rows:
        ctx.check(widest in index and widest32 in index, f"register {name}: unknown widest register")
        out.append(dict(name=name, cls=klass, sub=sub, widest=widest, widest32=widest32,
                        bits=int(bits), bits64=int(bits64)))
    regs = out
    by = {r["name"]: r for r in regs}

    # The stated numbers and rules of the register tables.
    for name, num in (("BNDCFGU", 1), ("CR0", 7), ("DR0", 23), ("FLAGS", 39), ("AX", 42), ("EAX", 58),
                      ("RAX", 74), ("AL", 90), ("AH", 106), ("BH", 109), ("ERROR", 110), ("RIP", 111),
                      ("K0", 114), ("MMX0", 122), ("SSP", 130), ("MXCSR", 132), ("STACKPUSH", 133),
                      ("X87CONTROL", 144), ("CS", 155), ("TMP0", 161), ("st(0)", 177), ("XCR0", 185),
                      ("XMM0", 186), ("YMM0", 218), ("ZMM0", 250), ("ZMM31", 281)):
        ctx.check(index.get(name) == num, f"register {name} is {index.get(name)}, want {num}")
    for name, num in (("INVALID", 0), ("BNDCFG", 1), ("GPR", 7), ("GPR8", 11), ("IP", 12), ("MASK", 13),
                      ("MMX", 14), ("X87", 21), ("XMM", 23), ("YMM", 24), ("ZMM", 25)):
        ctx.check(cls.get(name) == num, f"register class {name} is {cls.get(name)}, want {num}")
    # Each register's class is its register group, the general-purpose groups folded into GPR
    # with the group kept as subclass (GPR8h counting as GPR8); ERROR belongs to no group.
    groups = {cols[2]: cols[1] for cols in read_rows(ctx, "registers.tsv", 3)}
    for r in regs:
        group = groups.get(r["name"])
        ctx.check(group is not None, f"register {r['name']} is not in the register enumeration")
        if group.startswith("GPR"):
            want = ("GPR", "GPR8" if group == "GPR8h" else group)
        else:
            want = (group or "INVALID", "-")
        ctx.check((r["cls"], r["sub"]) == want, f"register {r['name']}: class {r['cls']}/{r['sub']}, "
                  f"but its group {group!r} gives {want[0]}/{want[1]}")
    for i, r in enumerate(regs):
        gpr = 42 <= i <= 109
        ctx.check((r["cls"] == "GPR") == gpr, f"register {r['name']}: class GPR exactly for registers 42-109")
        ctx.check((r["sub"] != "-") == gpr, f"register {r['name']}: a subclass exactly for the GPRs")
        ctx.check(r["cls"] != "INVALID" or r["name"] in ("INVALID", "ERROR"),
                  f"register {r['name']}: class INVALID")
        if r["sub"] == "-" and r["name"] not in ("FLAGS", "EFLAGS", "IP", "EIP") and \
                not r["cls"] in ("XMM", "YMM"):
            ctx.check(r["widest"] == r["name"] and r["widest32"] == r["name"],
                      f"register {r['name']} must be its own widest register")
        if r["cls"] in ("XMM", "YMM"):
            z = "ZMM" + r["name"][3:]
            ctx.check(r["widest"] == z and r["widest32"] == z, f"register {r['name']}: widest is {z}")
        if gpr:
            w = by[r["widest"]]
            w32 = by[r["widest32"]]
            ctx.check(w["sub"] == "GPR64", f"register {r['name']}: widest must be 64-bit")
            ctx.check(r["sub"] in ("GPR32", "GPR64") and w32 is r or
                      r["sub"] not in ("GPR32", "GPR64") and w32["sub"] == "GPR32",
                      f"register {r['name']}: widest outside 64-bit mode")
            # same register number: positions within the 16-entry groups agree
            pos = (i - 42) % 16 if i < 106 else i - 106
            ctx.check(index[r["widest"]] == 74 + pos, f"register {r['name']}: widest is not the same register")
            ctx.check(r["bits"] == r["bits64"] == {"GPR16": 16, "GPR32": 32, "GPR64": 64, "GPR8": 8}[r["sub"]],
                      f"register {r['name']}: width")
        if r["bits"] != r["bits64"]:
            ctx.check(r["cls"] in ("CR", "DR") or r["name"] in ("X87LASTIP", "X87LASTDP"),
                      f"register {r['name']}: widths differ by mode")
    for name, widest, widest32 in (("AH", "RAX", "EAX"), ("BH", "RBX", "EBX"), ("R9W", "R9", "R9D"),
                                   ("R9B", "R9", "R9D"), ("FLAGS", "RFLAGS", "EFLAGS"),
                                   ("EFLAGS", "RFLAGS", "EFLAGS"), ("IP", "RIP", "EIP"),
                                   ("EIP", "RIP", "EIP"), ("XMM5", "ZMM5", "ZMM5"), ("YMM5", "ZMM5", "ZMM5")):
        ctx.check((by[name]["widest"], by[name]["widest32"]) == (widest, widest32),
                  f"register {name}: widest registers")
    ctx.check(by["CR3"]["bits"] == 32 and by["CR3"]["bits64"] == 64, "CR3 widths")
    ctx.check(by["X87OPCODE"]["bits"] == 11 == by["X87OPCODE"]["bits64"], "X87OPCODE width")
    return regs, classes, index


# ------------------------------------------------------------ operand widths

def load_widths(ctx):
    rows = read_rows(ctx, "operand_widths.tsv", 5)
    ctx.check(len(rows) == N_WIDTHS, f"operand_widths.tsv: {len(rows)} width codes, want {N_WIDTHS}")
    names = [r[0] for r in rows]
    ctx.check(names[0] == "INVALID" and names[-1] == "LAST", "operand_widths.tsv: INVALID first, LAST last")
    ctx.check(len(set(names)) == len(names), "operand_widths.tsv: a width code repeats")
    check_names(ctx, "operand_width", names[:-1], "operand_widths.tsv")
    widths = {r[0]: [int(x) for x in r[1:]] for r in rows}
    for n, w in widths.items():
        ctx.check(all(0 <= x < 65536 for x in w), f"width code {n}: width does not fit 16 bits")
    varying = [n for n, w in widths.items() if len(set(w)) > 1]
    ctx.check(sorted(varying) == sorted(["ASZ", "SSZ", "P", "P2", "S", "V", "Y", "Z", "SPW8", "SPW",
                                         "SPW3", "SPW2"]),
              f"width codes that depend on the operand size: {varying}")
    ctx.check(widths["Z"][3] == 32 and widths["SPW8"][3] == 0, "widths of Z and SPW8 at eosz 3")
    for i in range(1, 8):
        ctx.check(widths[f"I{i}"] == [i] * 4, f"width of I{i}")
    return names, widths


# ---------------------------------------------------------- chip isa-sets

def parse_isa_sets(ctx, text, where):
    if text == "-":
        return set()
    out = set()
    for part in text.split(","):
        part = part.strip()
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", part)
        ctx.check(m is not None, f"{where}: bad isa-set item '{part}'")
        lo = int(m.group(1))
        hi = int(m.group(2) or lo)
        ctx.check(1 <= lo <= hi <= N_ISA_SETS, f"{where}: isa-set range {part} outside 1-{N_ISA_SETS}")
        out.update(range(lo, hi + 1))
    return out


def load_chips(ctx):
    rows = read_rows(ctx, "chip_isa_sets.tsv", 2)
    ctx.check(len(rows) == N_CHIPS, f"chip_isa_sets.tsv: {len(rows)} chips, want {N_CHIPS}")
    names = [r[0] for r in rows]
    check_names(ctx, "chip", names, "chip_isa_sets.tsv")
    sets = {r[0]: parse_isa_sets(ctx, r[1], f"chip {r[0]}") for r in rows}
    num = {n: i for i, n in enumerate(names)}
    for name, n in (("INVALID", 0), ("AMD", 34), ("PIPIT", 37), ("WREN", 38), ("LARK", 39), ("KITE", 40),
                    ("KITE_SERVER", 41), ("ALL", 47)):
        ctx.check(num.get(name) == n, f"chip {name} is {num.get(name)}, want {n}")

    def rng(*items):
        s = set()
        for it in items:
            s.update(range(it[0], it[1] + 1) if isinstance(it, tuple) else [it])
        return s

    ctx.check(not sets["INVALID"], "chip INVALID has isa-sets")
    ctx.check(sets["ALL"] == rng((1, N_ISA_SETS)), "chip ALL must hold every isa-set")
    for n, s in sets.items():
        if n not in ("INVALID",):
            ctx.check((62 in s) == (n != "AMD"), f"chip {n}: isa-set 62 belongs to every chip but AMD")
    # The analyzer's four chips, each built on the one before.
    wren = sets["PIPIT"] | {5, 6, 42, 43, 52, 63, 66, 67, 85, 101}
    lark = wren | {41, 76, 82, 88}
    kite = lark | {45, 68, 86, 106, 108}
    kite_server = kite | rng((7, 20), (23, 28), 73)
    ctx.check(sets["WREN"] == wren, "chip WREN is not PIPIT plus its ten isa-sets")
    ctx.check(sets["LARK"] == lark, "chip LARK is not WREN plus 41, 76, 82, 88")
    ctx.check(sets["KITE"] == kite, "chip KITE is not LARK plus 45, 68, 86, 106, 108")
    ctx.check(sets["KITE_SERVER"] == kite_server, "chip KITE_SERVER is not KITE plus 7-20, 23-28, 73")
    ctx.check(sets["KITE"] == rng(2, (4, 6), (40, 43), 45, 46, (49, 52), (54, 72), (74, 76), 78, (80, 86),
                                  (88, 94), (96, 98), (101, 103), (105, 108)),
              "chip KITE does not hold its stated isa-sets")
    ctx.check(76 not in sets["WREN"] and 76 in sets["LARK"], "isa-set 76: not WREN, but LARK")
    ctx.check(7 not in sets["KITE"] and 7 in sets["KITE_SERVER"], "isa-set 7: not KITE, but KITE_SERVER")
    masks = []
    for n in names:
        words = [0, 0, 0, 0]
        for b in sets[n]:
            words[b // 64] |= 1 << (b % 64)
        ctx.check(words[2] == 0 and words[3] == 0, f"chip {n}: only words 0 and 1 may be non-zero")
        masks.append(words)
    return names, sets, masks


# ------------------------------------------------------------- texts

def load_size_words(ctx):
    rows = read_rows(ctx, "size_words.tsv", 3)
    out = {}
    for b, word, suffix in rows:
        b = int(b)
        ctx.check(0 <= b < N_SIZE_WORDS and b not in out, f"size_words.tsv: bad size {b}")
        out[b] = (unquote(ctx, word, "size_words.tsv"), unquote(ctx, suffix, "size_words.tsv"))
    ctx.check(sorted(out) == [1, 2, 4, 8, 16, 32, 64], "size words: sizes 1, 2, 4, 8, 16, 32, 64 only")
    ctx.check(all(w.endswith(" ") and s.endswith(" ") for w, s in out.values()), "size words end in a blank")
    return out


STATED_DECORATOR_OPERANDS = {"ZEROING": 124, "SAE": 98, "ROUNDC": 97, "BCAST": 6}


def operand_row(ctx, name):
    """The operand row of an operand-storage field, from the record step's field rows."""
    fields = ctx.shared.get("operand_fields")
    ctx.check(fields is not None, "the operand-storage fields have not been loaded")
    rows = {f["row_name"]: f["row"] for f in fields}
    ctx.check(name in rows, f"operand {name} is not an operand row")
    ctx.check(rows[name] == STATED_DECORATOR_OPERANDS.get(name), f"operand {name} is row {rows[name]}")
    return rows[name]


def load_decorators(ctx):
    rows = read_rows(ctx, "decorators.tsv", 4)
    table = [dict(operand="INVALID", texts=[])]
    for row, operand, value, text in rows:
        row, value = int(row), int(value)
        ctx.check(row == len(table) or row == len(table) - 1, f"decorators.tsv: row {row} out of order")
        if row == len(table):
            table.append(dict(operand=operand, texts=[]))
        d = table[row]
        ctx.check(d["operand"] == operand, f"decorators.tsv: row {row} names two operands")
        ctx.check(value == len(d["texts"]), f"decorators.tsv: row {row} value {value} out of order")
        d["texts"].append(unquote(ctx, text, "decorators.tsv"))
    ctx.check(len(table) == N_DECORATOR_ROWS, f"{len(table)} decorator rows, want {N_DECORATOR_ROWS}")
    ctx.check([len(d["texts"]) for d in table] == [0, 2, 2, 5, 28], "decorator limits must be 0, 2, 2, 5, 28")
    ctx.check([d["operand"] for d in table] == ["INVALID", "ZEROING", "SAE", "ROUNDC", "BCAST"],
              "decorator operands")
    ctx.check(all(d["texts"][0] == "" for d in table[1:]), "decorator value 0 must print nothing")
    bc = table[4]["texts"]
    ctx.check((bc[10], bc[19], bc[20], bc[27]) == ("{1to4}", "{1to64}", "{2to4}", "{1to4}"),
              "broadcast texts of values 10, 19, 20, 27")
    ctx.check(table[3]["texts"][4] == "{rz-sae}", "rounding text of value 4")
    for d in table:
        d["row"] = 0 if d["operand"] == "INVALID" else operand_row(ctx, d["operand"])
    return table


# ------------------------------------------------------------- output

HEADER_H = """\
// Constant rows of the decoder's start-up tables. The start-up fill copies them into the tables
// that the lookups read; nothing else should use them.
#pragma once
#include <cstdint>

#include "zan_enums.h"
#include "zan_operand_storage.h"

struct zan_reg_row_s {
    zan_reg_class_enum_t reg_class;
    zan_reg_class_enum_t gpr_subclass;
    zan_reg_enum_t widest;
    zan_reg_enum_t widest32;
    std::uint16_t bits;
    std::uint16_t bits64;
};

struct zan_size_word_row_s {
    std::uint8_t bytes;
    const char* size_word;
    const char* att_suffix;
};

struct zan_decorator_row_values_s {
    const char* const* texts;
    zan_operand_enum_t operand;
    std::uint32_t limit;
};

inline constexpr std::uint32_t zan_reg_row_count = %(nregs)d;
inline constexpr std::uint32_t zan_reg_class_count = %(nclasses)d;
inline constexpr std::uint32_t zan_operand_width_row_count = %(nwidths)d;
inline constexpr std::uint32_t zan_chip_row_count = %(nchips)d;
inline constexpr std::uint32_t zan_size_word_count = %(nsizewords)d;
inline constexpr std::uint32_t zan_size_word_row_count = %(nsizerows)d;
inline constexpr std::uint32_t zan_decorator_row_count = %(ndecorators)d;

extern const zan_reg_row_s zan_reg_rows[zan_reg_row_count];
extern const std::uint16_t zan_operand_width_rows[zan_operand_width_row_count][4];
extern const std::uint64_t zan_chip_isa_mask_rows[zan_chip_row_count][4];
extern const zan_size_word_row_s zan_size_word_rows[zan_size_word_row_count];
extern const zan_decorator_row_values_s zan_decorator_rows[zan_decorator_row_count];
"""


def ranges_text(s):
    items = sorted(s)
    out = []
    i = 0
    while i < len(items):
        j = i
        while j + 1 < len(items) and items[j + 1] == items[j] + 1:
            j += 1
        out.append(str(items[i]) if i == j else f"{items[i]}-{items[j]}")
        i = j + 1
    return ", ".join(out) or "none"


def run(ctx):
    regs, classes, index = load_registers(ctx)
    width_names, widths = load_widths(ctx)
    chip_names, chip_sets, masks = load_chips(ctx)
    size_words = load_size_words(ctx)
    decorators = load_decorators(ctx)
    cls = {n: i for i, n in enumerate(classes)}

    ctx.shared["reg_classes"] = classes

    h = HEADER_H % dict(nregs=N_REGS, nclasses=len(classes), nwidths=N_WIDTHS, nchips=N_CHIPS,
                        nsizewords=N_SIZE_WORDS, nsizerows=len(size_words), ndecorators=len(decorators))
    ctx.write("zan_table_values.h", h)

    c = ['#include "zan_table_values.h"', ""]
    c.append("// {class, gpr subclass, widest register, widest register outside 64-bit mode,")
    c.append("//  bits outside 64-bit mode, bits in 64-bit mode}")
    c.append("const zan_reg_row_s zan_reg_rows[zan_reg_row_count] = {")
    for i, r in enumerate(regs):
        sub = "INVALID" if r["sub"] == "-" else r["sub"]
        c.append(f"    {{{enumerator('REG_CLASS', r['cls'])}, {enumerator('REG_CLASS', sub)}, "
                 f"{enumerator('REG', r['widest'])}, {enumerator('REG', r['widest32'])}, "
                 f"{r['bits']}, {r['bits64']}}},  // {i} {r['name']}")
    c.append("};")
    c.append("")
    c.append("// bits at eosz 0 (8-bit), 1 (16), 2 (32), 3 (64)")
    c.append("const std::uint16_t zan_operand_width_rows[zan_operand_width_row_count][4] = {")
    for i, n in enumerate(width_names):
        w = widths[n]
        c.append(f"    {{{w[0]}, {w[1]}, {w[2]}, {w[3]}}},  // {i} {n}")
    c.append("};")
    c.append("")
    c.append("// isa-set n is bit n % 64 of word n / 64")
    c.append("const std::uint64_t zan_chip_isa_mask_rows[zan_chip_row_count][4] = {")
    for i, n in enumerate(chip_names):
        m = masks[i]
        c.append(f"    // {i} {n}: {ranges_text(chip_sets[n])}")
        c.append("    {" + ", ".join(f"0x{x:016x}ull" for x in m) + "},")
    c.append("};")
    c.append("")
    c.append("const zan_size_word_row_s zan_size_word_rows[zan_size_word_row_count] = {")
    for b in sorted(size_words):
        w, s = size_words[b]
        c.append(f"    {{{b}, {c_string(w)}, {c_string(s)}}},")
    c.append("};")
    c.append("")
    for i, d in enumerate(decorators):
        if d["texts"]:
            c.append(f"static const char* const zan_decorator_texts_{i}[] = {{")
            for v, t in enumerate(d["texts"]):
                c.append(f"    {c_string(t)},  // {v}")
            c.append("};")
    c.append("")
    c.append("const zan_decorator_row_values_s zan_decorator_rows[zan_decorator_row_count] = {")
    for i, d in enumerate(decorators):
        texts = f"zan_decorator_texts_{i}" if d["texts"] else "nullptr"
        c.append(f"    {{{texts}, {enumerator('OPERAND', d['operand'])}, {len(d['texts'])}}},  // operand row {d['row']}")
    c.append("};")
    ctx.write("zan_table_values.cpp", "\n".join(c) + "\n")
