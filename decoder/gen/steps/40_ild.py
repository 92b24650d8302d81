"""Length-decoder tables of the two legacy maps that carry operand-byte rules (one-byte and 0F).

Reads data/ild_opcode_bytes.tsv and writes zan_ild_opcode_tables.cpp: per map and opcode byte the
ModRM kind (zan_ild_has_modrm_tables) and the displacement- and immediate-width rule functions
(zan_ild_disp_fns, zan_ild_imm_fns; a null slot is an escape or undefined opcode). The rule functions
themselves are hand-written in decoder/src/ild_operand_bytes.cpp.
"""

MODRM_CODES = {"none": 0, "modrm": 1, "modrm_nomod": 2, "escape": 3}
DISP_RULES = ["none", "rel8", "relz", "moffs", "near_branch", "group_c7"]
IMM_RULES = ["none", "ib", "iw", "iz", "iz_df64", "iv", "enter", "group_c7", "group_f6", "group_f7",
             "0f78"]
# Slots that are prefixes, escapes or undefined opcodes, per map.
ESCAPE_COUNTS = {0: 12, 1: 21}


def parse_opcodes(ctx, where, text):
    out = []
    for tok in text.split():
        if "-" in tok:
            lo, hi = (int(x, 16) for x in tok.split("-"))
        else:
            lo = hi = int(tok, 16)
        ctx.check(0 <= lo <= hi <= 0xFF, f"{where}: bad opcode range {tok}")
        out.extend(range(lo, hi + 1))
    return out


def load(ctx):
    modrm = {0: [None] * 256, 1: [None] * 256}
    rest = {}
    rules = {("disp", 0): {}, ("disp", 1): {}, ("imm", 0): {}, ("imm", 1): {}}
    with open(ctx.data("ild_opcode_bytes.tsv")) as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            where = f"ild_opcode_bytes.tsv:{n}"
            cols = line.split("\t")
            ctx.check(len(cols) == 4, f"{where}: expected 4 columns")
            m, table, value, ops = int(cols[0]), cols[1], cols[2], cols[3]
            ctx.check(m in (0, 1), f"{where}: map {m} has no operand-byte table")
            if table == "modrm":
                ctx.check(value in MODRM_CODES, f"{where}: unknown ModRM kind {value}")
                if ops.strip() == "*":
                    ctx.check(m not in rest, f"{where}: two default rows for map {m}")
                    rest[m] = MODRM_CODES[value]
                    continue
                for op in parse_opcodes(ctx, where, ops):
                    ctx.check(modrm[m][op] is None, f"{where}: opcode {op:02X} has two ModRM kinds")
                    modrm[m][op] = MODRM_CODES[value]
            else:
                ctx.check(table in ("disp", "imm"), f"{where}: unknown table {table}")
                names = DISP_RULES if table == "disp" else IMM_RULES
                ctx.check(value in names and value != "none", f"{where}: unknown {table} rule {value}")
                slot = rules[(table, m)]
                for op in parse_opcodes(ctx, where, ops):
                    ctx.check(op not in slot, f"{where}: opcode {op:02X} has two {table} rules")
                    slot[op] = value
    for m in (0, 1):
        ctx.check(m in rest, f"map {m} has no default ModRM row")
        modrm[m] = [rest[m] if v is None else v for v in modrm[m]]
    return modrm, rules


def check(ctx, modrm, rules):
    for m in (0, 1):
        escapes = [op for op in range(256) if modrm[m][op] == 3]
        ctx.check(len(escapes) == ESCAPE_COUNTS[m],
                  f"map {m} has {len(escapes)} escape slots, not {ESCAPE_COUNTS[m]}")
        for table in ("disp", "imm"):
            for op in rules[(table, m)]:
                ctx.check(modrm[m][op] != 3, f"map {m} opcode {op:02X}: escape slot with a {table} rule")
    # Escape bytes that the opcode step itself consumes never reach the tables as opcodes.
    ctx.check(modrm[0][0x0F] == 3 and modrm[1][0x0F] == 3 and modrm[1][0x38] == 3 and modrm[1][0x3A] == 3,
              "0F, 0F 0F, 0F 38 and 0F 3A must be escape slots")
    # Only the moves to and from control and debug registers ignore mod.
    ctx.check([op for op in range(256) if modrm[1][op] == 2] == [0x20, 0x21, 0x22, 0x23],
              "map 1 mod-ignored slots are 20-23")
    ctx.check(all(v != 2 for v in modrm[0]), "map 0 has no mod-ignored slot")


def fn_table(name, prefix, modrm, rules):
    lines = [f"const {prefix}_fn {name}[2][256] = {{"]
    for m in (0, 1):
        lines.append("  {")
        for row in range(0, 256, 4):
            cells = []
            for op in range(row, row + 4):
                if modrm[m][op] == 3:
                    cells.append("nullptr")
                else:
                    cells.append(f"{prefix}_{rules[m].get(op, 'none')}")
            lines.append(f"    /* {row:02X} */ " + ", ".join(cells) + ",")
        lines.append("  },")
    lines.append("};")
    return "\n".join(lines) + "\n"


def run(ctx):
    modrm, rules = load(ctx)
    check(ctx, modrm, rules)
    out = ["#include \"ild_internal.h\"\n",
           "// ModRM kind per opcode: 0 none, 1 ModRM, 2 ModRM whose mod is ignored, 3 escape slot.",
           "const uint8_t zan_ild_has_modrm_tables[2][256] = {"]
    for m in (0, 1):
        out.append("  {")
        for row in range(0, 256, 16):
            out.append(f"    /* {row:02X} */ " + ", ".join(str(v) for v in modrm[m][row:row + 16]) + ",")
        out.append("  },")
    out.append("};\n")
    disp = {m: rules[("disp", m)] for m in (0, 1)}
    imm = {m: rules[("imm", m)] for m in (0, 1)}
    out.append("// Displacement-width rule per opcode; null marks an escape slot.")
    out.append(fn_table("zan_ild_disp_fns", "zan_ild_disp", modrm, disp))
    out.append("// Immediate-width rule per opcode; null marks an escape slot.")
    out.append(fn_table("zan_ild_imm_fns", "zan_ild_imm", modrm, imm))
    ctx.write("zan_ild_opcode_tables.cpp", "\n".join(out))
