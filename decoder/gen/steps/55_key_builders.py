"""Key builders: one inline function per builder of key_builders.tsv, packing its inputs by the
shared rule of _keys.py so the finders' stored keys and the decode-time keys always agree."""
from steps._keys import load_builders, load_inputs


def reader(inp):
    s = inp.source
    if s == "field":
        return f"zan_storage_get_{inp.name_part}(o)"
    if s.startswith("eq:"):
        _, field, value = s.split(":")
        return f"(zan_storage_get_{field}(o) == {value} ? 1u : 0u)"
    if s.startswith("eq0:"):
        return f"(zan_storage_get_{s[4:]}(o) == 0 ? 1u : 0u)"
    if s == "osz_nonterm":
        return "zan_key_input_eosz(o)"
    if s == "df64":
        return "zan_key_input_eosz_df64(o)"
    if s == "asz_nonterm":
        return "zan_key_input_easz(o)"
    raise ValueError(s)


def run(ctx):
    inputs = load_inputs(ctx.data_dir)
    builders = load_builders(ctx, inputs)
    ctx.shared["key_inputs"] = inputs
    ctx.shared["key_builders"] = builders

    out = ["#pragma once",
           "// Pattern-key builders: each packs its inputs in the byte-wise order of their sort names,",
           "// the first at bit 0 and each next one above the widths of those before it. Each term is",
           "// formed as a 32-bit value before it is added; nothing is masked.",
           "#include <cstdint>",
           "",
           '#include "internal/key_inputs.h"',
           '#include "zan/record.h"',
           ""]
    for short in sorted(builders):
        b = builders[short]
        terms = []
        for inp, pos in b.layout():
            r = reader(inp)
            terms.append(f"(static_cast<uint64_t>(static_cast<uint32_t>({r} << {pos})))" if pos else
                         f"static_cast<uint64_t>({r})")
        out.append(f"inline uint64_t {b.name}(const zan_decoded_inst_s* d) {{")
        out.append("  const zan_operand_storage_s* o = &d->_operands;")
        out.append("  return " + "\n       + ".join(terms) + ";")
        out.append("}")
        out.append("")
    ctx.write("zan_key_builders.h", "\n".join(out))
