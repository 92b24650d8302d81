"""The encoder's tables: an encoder group and a position within it for every instruction class, and
the operand orders.

Nothing in the analyzer encodes, so these tables only have to be complete and self-consistent; the
design fixes their shape, not their content, and the content is derived here:

- Encoder group: the instruction classes that accept the same operand shapes. A class's shapes are
  the operand parts of its iform names (VADDPS_XMMdq_XMMdq_XMMdq -> XMMdq_XMMdq_XMMdq) with the
  opcode tokens that only tell two encodings of one shape apart removed (ADD_GPRv_GPRv_01 and _03,
  ADD_MEMb_IMMb_80r0 and _82r0), taken as a set: one group holds ADD, OR, ADC, SBB, AND, SUB, XOR
  and CMP, the class picking the opcode. A form whose name spells no operand although its template
  takes an explicit one (PREFETCHW_0F0Dr1) is spelt the way the names spell it (MEMmprefetch); the
  multi-byte NOPs NOP2-NOP9, which have no form to decode, take no operand. Groups are numbered in
  the order of their lowest class, and positions follow the class numbers.
- Operand order: the operand rows of a form's explicit operands, in template order; one row per
  distinct non-empty order, ordered by length and then by row numbers.

Reads ctx.shared 'iform', 'iclass', 'templates' and 'operand_fields'; checks the design's figures
(pinning a figure the derivation does not reach in encoder_totals.tsv, as template_totals.tsv
does) and writes zan_encoder_values.h/.cpp, which the start-up fill copies into the tables.
"""
import collections
import re

N_ICLASSES = 1525          # classes 1-1525 get a group; LAST is 1526
MAX_ORDER_ROWS = 5

DESIGN = {
    "encoder groups": 471,                 # group numbers 0-470
    "largest position in a group": 106,    # positions 0-106
    "operand orders": 32,
    "longest operand order": MAX_ORDER_ROWS,
}

# An opcode token of an iform name: a byte with an optional 0F escape and ModRM.reg digit (80r0,
# 0F18r4, 29), or an x87 opcode pair (DCD0).
OPCODE_TOKEN = re.compile(r"(0F)?[0-9A-F]{2}(r[0-7])?|[0-9A-F]{4}")
FORMLESS_NOPS = ["NOP%d" % n for n in range(2, 10)]


def shape(ctx, form, iclass, templates):
    rest = form[len(iclass):].lstrip("_")
    ctx.check(form == iclass or form.startswith(iclass + "_"), f"iform {form} does not start with its class {iclass}")
    tokens = [tok for tok in rest.split("_") if tok and not OPCODE_TOKEN.fullmatch(tok)]
    if tokens:
        return "_".join(tokens)
    spelt = set()
    for t in templates:
        ops = [o for o in t.operands if o.vis == "EXPLICIT"]
        for o in ops:
            ctx.check(o.name == "MEM0", f"iform {form} names no operand but takes {o.name}; "
                      "say how its name would spell it")
        spelt.add("_".join("MEM" + o.width.lower() for o in ops))
    ctx.check(len(spelt) <= 1, f"iform {form}: its templates take different operands {sorted(spelt)}")
    return spelt.pop() if spelt else ""


def groups(ctx, templates_by_form):
    iclasses = ctx.shared["iclass"]
    ctx.check(len(iclasses) == N_ICLASSES + 2, f"{len(iclasses) - 2} instruction classes, want {N_ICLASSES}")
    shapes = collections.defaultdict(set)
    for form, iclass in ctx.shared["iform"][1:-1]:
        shapes[iclass].add(shape(ctx, form, iclass, templates_by_form.get(form, [])))
    formless = [c for c in iclasses[1:-1] if c not in shapes]
    ctx.check(formless == FORMLESS_NOPS, f"classes without a form: {formless}, want {FORMLESS_NOPS}")
    for c in formless:
        shapes[c].add("")
    number = {}
    group_of = [0] * (N_ICLASSES + 1)
    position = [0] * (N_ICLASSES + 1)
    members = collections.defaultdict(list)
    for num in range(1, N_ICLASSES + 1):
        key = tuple(sorted(shapes[iclasses[num]]))
        g = number.setdefault(key, len(number))
        group_of[num] = g
        position[num] = len(members[g])
        members[g].append(num)
    return group_of, position, members, {g: key for key, g in number.items()}


def operand_orders(ctx):
    rows = {f["row_name"]: int(f["row"]) for f in ctx.shared["operand_fields"]}
    seen = set()
    for t in ctx.shared["templates"].values():
        order = tuple(o.name for o in t.operands if o.vis == "EXPLICIT")
        if order:
            ctx.check(all(n in rows for n in order), f"{t.where}: an explicit operand is not an operand row")
            ctx.check(len(set(order)) == len(order), f"{t.where}: an operand row repeats")
            seen.add(tuple(rows[n] for n in order))
    by_row = {v: k for k, v in rows.items()}
    return [[by_row[r] for r in o] for o in sorted(seen, key=lambda o: (len(o), o))], rows


def check_design(ctx, built):
    from steps import _template_tables
    _template_tables.check_pinned_totals(ctx, "encoder_totals.tsv", DESIGN, built)


HEADER_H = """\
// Constant rows of the encoder's tables; the start-up fill copies them into the tables of
// zan/tables_init.h.
#pragma once
#include <cstdint>

#include "zan_operand_storage.h"

struct zan_enc_iclass_row_s {
    std::uint16_t group;
    std::uint8_t position;
};

struct zan_enc_operand_order_row_s {
    std::uint8_t length;
    zan_operand_enum_t rows[%(maxrows)d];
};

inline constexpr std::uint32_t zan_enc_iclass_row_count = %(niclass)d;
inline constexpr std::uint32_t zan_enc_group_row_count = %(ngroups)d;
inline constexpr std::uint32_t zan_enc_largest_group = %(largest)d;
inline constexpr std::uint32_t zan_enc_operand_order_row_count = %(norders)d;
inline constexpr std::uint32_t zan_enc_operand_order_row_width = %(maxrows)d;

extern const zan_enc_iclass_row_s zan_enc_iclass_rows[zan_enc_iclass_row_count];
extern const zan_enc_operand_order_row_s zan_enc_operand_order_rows[zan_enc_operand_order_row_count];
"""


def run(ctx):
    templates_by_form = collections.defaultdict(list)
    for t in ctx.shared["templates"].values():
        templates_by_form[t.iform].append(t)
    group_of, position, members, keys = groups(ctx, templates_by_form)
    orders, rows = operand_orders(ctx)
    largest = max(len(m) for m in members.values())
    check_design(ctx, {
        "encoder groups": len(members),
        "largest position in a group": largest - 1,
        "operand orders": len(orders),
        "longest operand order": max(len(o) for o in orders),
    })
    ctx.check(len(members) < 1 << 16 and largest <= 1 << 8, "group numbers need 16 bits, positions 8")

    iclasses = ctx.shared["iclass"]
    ctx.write("zan_encoder_values.h", HEADER_H % dict(niclass=N_ICLASSES + 1, ngroups=len(members),
                                                      largest=largest, norders=len(orders),
                                                      maxrows=MAX_ORDER_ROWS))
    c = ['#include "zan_encoder_values.h"', ""]
    c.append("// {group, position}; a group's shapes stand beside its first class")
    c.append("const zan_enc_iclass_row_s zan_enc_iclass_rows[zan_enc_iclass_row_count] = {")
    c.append("    {0, 0},  // 0 INVALID")
    for num in range(1, N_ICLASSES + 1):
        g = group_of[num]
        note = f"{num} {iclasses[num]}"
        if position[num] == 0:
            note += ": " + (" ".join(s or "-" for s in keys[g]))
        c.append(f"    {{{g}, {position[num]}}},  // {note}")
    c.append("};")
    c.append("")
    c.append("const zan_enc_operand_order_row_s zan_enc_operand_order_rows[zan_enc_operand_order_row_count] = {")
    for i, o in enumerate(orders):
        cells = [f"ZAN_OPERAND_{n}" for n in o] + ["ZAN_OPERAND_INVALID"] * (MAX_ORDER_ROWS - len(o))
        c.append(f"    {{{len(o)}, {{{', '.join(cells)}}}}},  // {i}")
    c.append("};")
    ctx.write("zan_encoder_values.cpp", "\n".join(c) + "\n")
