"""The decoded-instruction record: operand storage, operand rows, C types, accessors, generic get/set.

Reads data/operand_fields.tsv (one row per operand-storage field, in declared order) and writes
zan_operand_storage.h (types and the inline per-field accessors) and zan_operand_storage.cpp (name
tables, generic get/set, per-row C type and bit width).

Leaves ctx.shared["operand_fields"]: the field rows in declared order (dicts with field, storage,
row_name, row, bits, ctype, written, holds), for steps that need field widths (key builders).
"""

# Values of zan_operand_ctype_enum: INVALID, the C types in ASCII order, LAST.
CTYPES = [
    "INVALID",
    "ZAN_BITS_T",
    "ZAN_CHIP_ENUM_T",
    "ZAN_ERROR_ENUM_T",
    "ZAN_ICLASS_ENUM_T",
    "ZAN_INT64_T",
    "ZAN_OPERAND_ELEMENT_TYPE_ENUM_T",
    "ZAN_REG_ENUM_T",
    "ZAN_UINT16_T",
    "ZAN_UINT64_T",
    "ZAN_UINT8_T",
    "LAST",
]

STORAGE_CTYPE = {8: "uint8_t", 16: "uint16_t", 64: "uint64_t"}

# Bytes the generic get writes for a row, by the row's C type; every other C type writes 4 bytes.
GENERIC_OUT = {"ZAN_UINT8_T": "uint8_t", "ZAN_UINT16_T": "uint16_t",
               "ZAN_INT64_T": "uint64_t", "ZAN_UINT64_T": "uint64_t"}


def load(ctx):
    rows = []
    with open(ctx.data("operand_fields.tsv")) as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            ctx.check(len(cols) == 8, f"operand_fields.tsv:{n}: expected 8 columns, got {len(cols)}")
            field, storage, row_name, row, bits, ctype, written, holds = cols
            rows.append(dict(field=field, storage=int(storage), row_name=row_name, row=int(row),
                             bits=int(bits), ctype=ctype, written=written.split(","), holds=holds))
    return rows


def check(ctx, rows):
    ctx.check(len(rows) == 124, f"operand storage has {len(rows)} fields, not 124")
    names = [r["field"] for r in rows]
    ctx.check(len(set(names)) == len(names), "an operand-storage field is listed twice")
    for r in rows:
        ctx.check(r["row_name"] == r["field"].lstrip("_").upper(),
                  f"row name {r['row_name']} is not the upper-case name of field {r['field']}")
        ctx.check(r["storage"] in STORAGE_CTYPE, f"{r['field']}: storage {r['storage']} bits")
        ctx.check(r["ctype"] in CTYPES[1:-1], f"{r['field']}: unknown C type {r['ctype']}")
        # An enumeration-typed row states its enumeration's width (chip: 16) even where the
        # storage is narrower; every value of such an enumeration fits the storage.
        ctx.check(0 < r["bits"] <= r["storage"] or r["ctype"].endswith("_ENUM_T"),
                  f"{r['field']}: {r['bits']} bits do not fit its storage")
    # Rows number the fields in ASCII order of their upper-case names, after INVALID 0.
    by_name = sorted(rows, key=lambda r: r["row_name"].encode())
    for i, r in enumerate(by_name, 1):
        ctx.check(r["row"] == i, f"{r['row_name']} is row {r['row']} but is {i}th in ASCII order")
    for name, row in (("AGEN", 1), ("MAP", 42), ("TYPE", 110), ("VEXVALID", 120), ("VEX_C4", 121),
                      ("VEX_PREFIX", 122), ("VL", 123), ("ZEROING", 124), ("MPXMODE", 55),
                      ("BASE0", 4), ("BASE1", 5), ("INDEX", 37), ("REG0", 79), ("REG8", 87),
                      ("SEG0", 100), ("SEG1", 101), ("MEM0", 45), ("MEM1", 46), ("IMM0", 32),
                      ("IMM1", 34), ("PTR", 76), ("RELBR", 88)):
        ctx.check(any(r["row_name"] == name and r["row"] == row for r in rows), f"{name} is not row {row}")

    # Declared order: 52 one-bit, 14 two-bit, 11 three-bit fields, each group in ASCII order of the
    # upper-case names; then 27 more 8-bit fields, 18 16-bit fields and the two 64-bit ones.
    groups = [(52, 8, 1), (14, 8, 2), (11, 8, 3), (27, 8, None), (18, 16, None), (2, 64, None)]
    at = 0
    for count, storage, bits in groups:
        part = rows[at:at + count]
        ctx.check(len(part) == count and all(r["storage"] == storage for r in part),
                  f"declared-order group at {at} is not {count} fields of {storage}-bit storage")
        if bits is not None:
            ctx.check(all(r["bits"] == bits for r in part), f"group at {at} is not all {bits}-bit")
            ctx.check([r["row"] for r in part] == sorted(r["row"] for r in part),
                      f"{bits}-bit group is not in ASCII order")
        at += count
    ctx.check(at == len(rows), "fields left over after the declared-order groups")
    ctx.check([r["field"] for r in rows[-2:]] == ["disp", "uimm0"], "the 64-bit fields are disp, uimm0")
    ctx.check(sum(1 for r in rows if r["storage"] == 16) == 18, "18 fields of 16 bits")


def accessor_name(field):
    # `_map` and `_type` lose their underscore, as their rows do; a double underscore is reserved in C++.
    return field.lstrip("_")


def header(rows):
    out = []
    w = out.append
    w("#pragma once\n")
    w("// The decoded-instruction record and its operand storage.\n")
    w("#include <cstdint>\n\n")
    w("// One row per operand-storage field, in ASCII order of the upper-case field names.\n")
    w("enum zan_operand_enum_t : uint32_t {\n")
    w("  ZAN_OPERAND_INVALID = 0,\n")
    for r in sorted(rows, key=lambda r: r["row"]):
        w(f"  ZAN_OPERAND_{r['row_name']} = {r['row']},\n")
    w(f"  ZAN_OPERAND_LAST = {len(rows) + 1},\n")
    w("};\n\n")
    w("// The C type of an operand row; it decides how many bytes the generic get writes.\n")
    w("enum zan_operand_ctype_enum : uint32_t {\n")
    for i, c in enumerate(CTYPES):
        w(f"  ZAN_OPERAND_CTYPE_{c} = {i},\n")
    w("};\n\n")
    w("const char* zan_operand_enum_t2str(uint32_t value);\n")
    w("zan_operand_enum_t zan_operand_enum_t_from_str(const char* name);\n")
    w("zan_operand_enum_t zan_operand_enum_t_last();\n")
    w("const char* zan_operand_ctype_enum_name(uint32_t value);\n")
    w("zan_operand_ctype_enum zan_operand_ctype_enum_from_str(const char* name);\n")
    w("zan_operand_ctype_enum zan_operand_ctype_enum_last();\n\n")
    w("struct zan_operand_storage_s {\n")
    for r in rows:
        w(f"  {STORAGE_CTYPE[r['storage']]} {r['field']};  // {r['row_name']} {r['row']}, "
          f"{r['bits']} bit{'s' if r['bits'] != 1 else ''}: {r['holds']}\n")
    w("};\n\n")
    w("struct zan_inst_s;  // instruction template\n\n")
    w("struct zan_decoded_inst_s {\n")
    w("  zan_operand_storage_s _operands;\n")
    w("  uint8_t _operand_order[5];  // reserved\n")
    w("  uint8_t _n_operand_order;   // reserved\n")
    w("  uint8_t _decoded_length;    // instruction length; the read position while length-decoding\n")
    w("  const zan_inst_s* _inst;    // template found, or null before the lookup\n")
    w("  const uint8_t* _byte_array; // input bytes, valid during the decode call only\n")
    w("  uint64_t u;                 // user word; the decoder never touches it\n")
    w("};\n\n")
    # The analyzer copies records by value and other components rely on this layout.
    w("static_assert(sizeof(zan_operand_storage_s) == 160, \"operand storage layout changed\");\n")
    w("static_assert(sizeof(void*) != 8 || sizeof(zan_decoded_inst_s) == 192, \"record layout changed\");\n\n")
    w("// Per-field accessors: every decoder stage reads and writes the operand storage through these.\n")
    w("// A setter keeps the value's low storage-width bits; it does not clip to the logical width.\n")
    for r in rows:
        name = accessor_name(r["field"])
        t = "uint64_t" if r["storage"] == 64 else "uint32_t"
        w(f"static inline {t} zan_storage_get_{name}(const zan_operand_storage_s* s) "
          f"{{ return s->{r['field']}; }}\n")
        w(f"static inline void zan_storage_set_{name}(zan_operand_storage_s* s, {t} v) "
          f"{{ s->{r['field']} = static_cast<{STORAGE_CTYPE[r['storage']]}>(v); }}\n")
    w("\n")
    w("// Reads the field of operand row `operand` into out: 1 byte for ZAN_UINT8_T rows, 2 for\n")
    w("// ZAN_UINT16_T, 8 for the 64-bit rows, 4 (unsigned) for all others. Rows 0 and above 124 write\n")
    w("// nothing.\n")
    w("void zan_operand_get_generic(const zan_decoded_inst_s* record, uint32_t operand, void* out);\n")
    w("// Stores value into the field of row `operand`, cut to the field's storage width (the 64-bit\n")
    w("// fields receive it zero-extended). Rows 0 and above 124 change nothing.\n")
    w("void zan_operand_set_generic(zan_decoded_inst_s* record, uint32_t operand, uint32_t value);\n")
    w("// The field of row `operand` widened to 64 bits; 0 for rows 0 and above 124.\n")
    w("uint64_t zan_operand_storage_field_value(const zan_operand_storage_s* storage, uint32_t operand);\n\n")
    w(f"extern const uint32_t zan_operand_ctype_table[{len(rows) + 2}];\n")
    w(f"extern const uint32_t zan_operand_bits_table[{len(rows) + 2}];\n")
    w("// C type and logical bit width of an operand row; 0 for rows 0, LAST and beyond.\n")
    w("uint32_t zan_operand_field_ctype(uint32_t operand);\n")
    w("uint32_t zan_operand_field_bits(uint32_t operand);\n")
    return "".join(out)


def name_table(out, var, names):
    out.append(f"const name_row {var}[] = {{\n")
    for i, n in enumerate(names):
        out.append(f"    {{\"{n}\", {i}}},\n")
    out.append(f"    {{nullptr, {len(names) - 1}}},\n")
    out.append("};\n\n")


def source(rows):
    by_row = sorted(rows, key=lambda r: r["row"])
    out = []
    w = out.append
    w("#include \"zan_operand_storage.h\"\n\n")
    w("#include <cstring>\n\n")
    w("namespace {\n\n")
    w("struct name_row {\n  const char* name;\n  uint32_t value;\n};\n\n")
    name_table(out, "operand_names", ["INVALID"] + [r["row_name"] for r in by_row] + ["LAST"])
    name_table(out, "ctype_names", CTYPES)
    w("template <size_t N>\n")
    w("const char* name_of(const name_row (&table)[N], uint32_t value) {\n")
    w("  const uint32_t last = table[N - 1].value;\n")
    w("  return table[value < last ? value : last].name;\n")
    w("}\n\n")
    w("template <size_t N>\n")
    w("uint32_t value_of(const name_row (&table)[N], const char* name, uint32_t miss) {\n")
    w("  if (name == nullptr) return miss;\n")
    w("  for (const name_row* r = table; r->name != nullptr; ++r)\n")
    w("    if (std::strcmp(r->name, name) == 0) return r->value;\n")
    w("  return miss;\n")
    w("}\n\n")
    w("}  // namespace\n\n")
    w("const char* zan_operand_enum_t2str(uint32_t value) { return name_of(operand_names, value); }\n")
    w("zan_operand_enum_t zan_operand_enum_t_from_str(const char* name) {\n")
    w("  return static_cast<zan_operand_enum_t>(value_of(operand_names, name, 0));\n}\n")
    w("zan_operand_enum_t zan_operand_enum_t_last() { return ZAN_OPERAND_LAST; }\n")
    w("const char* zan_operand_ctype_enum_name(uint32_t value) { return name_of(ctype_names, value); }\n")
    w("zan_operand_ctype_enum zan_operand_ctype_enum_from_str(const char* name) {\n")
    w("  return static_cast<zan_operand_ctype_enum>(value_of(ctype_names, name, 0));\n}\n")
    w("zan_operand_ctype_enum zan_operand_ctype_enum_last() { return ZAN_OPERAND_CTYPE_LAST; }\n\n")

    w("void zan_operand_get_generic(const zan_decoded_inst_s* record, uint32_t operand, void* out) {\n")
    w("  const zan_operand_storage_s& s = record->_operands;\n")
    w("  switch (operand) {\n")
    for r in by_row:
        t = GENERIC_OUT.get(r["ctype"], "uint32_t")
        w(f"    case ZAN_OPERAND_{r['row_name']}: {{ const {t} v = static_cast<{t}>(s.{r['field']}); "
          f"std::memcpy(out, &v, sizeof v); return; }}\n")
    w("    default: return;\n")
    w("  }\n}\n\n")

    w("void zan_operand_set_generic(zan_decoded_inst_s* record, uint32_t operand, uint32_t value) {\n")
    w("  zan_operand_storage_s& s = record->_operands;\n")
    w("  switch (operand) {\n")
    for r in by_row:
        w(f"    case ZAN_OPERAND_{r['row_name']}: s.{r['field']} = "
          f"static_cast<{STORAGE_CTYPE[r['storage']]}>(value); return;\n")
    w("    default: return;\n")
    w("  }\n}\n\n")

    w("uint64_t zan_operand_storage_field_value(const zan_operand_storage_s* storage, uint32_t operand) {\n")
    w("  switch (operand) {\n")
    for r in by_row:
        w(f"    case ZAN_OPERAND_{r['row_name']}: return storage->{r['field']};\n")
    w("    default: return 0;\n")
    w("  }\n}\n\n")

    n = len(rows) + 2
    w(f"const uint32_t zan_operand_ctype_table[{n}] = {{\n    0,\n")
    for r in by_row:
        w(f"    ZAN_OPERAND_CTYPE_{r['ctype']},  // {r['row_name']}\n")
    w("    0,\n};\n\n")
    w(f"const uint32_t zan_operand_bits_table[{n}] = {{\n    0,\n")
    for r in by_row:
        w(f"    {r['bits']},  // {r['row_name']}\n")
    w("    0,\n};\n\n")
    w("uint32_t zan_operand_field_ctype(uint32_t operand) {\n")
    w(f"  return operand < {n} ? zan_operand_ctype_table[operand] : 0;\n}}\n")
    w("uint32_t zan_operand_field_bits(uint32_t operand) {\n")
    w(f"  return operand < {n} ? zan_operand_bits_table[operand] : 0;\n}}\n")
    return "".join(out)


def run(ctx):
    rows = load(ctx)
    check(ctx, rows)
    ctx.check(len(CTYPES) == 12, "zan_operand_ctype_enum has 12 rows (LAST 11)")
    ctx.check(CTYPES[1:-1] == sorted(CTYPES[1:-1], key=str.encode), "C types are in ASCII order")
    ctx.shared["operand_fields"] = rows
    ctx.write("zan_operand_storage.h", header(rows))
    ctx.write("zan_operand_storage.cpp", source(rows))
