"""Building one model's table: measured rows grouped by decoded iform, one representative each,
figures by the classifier, then the hand-kept rows on top."""
import re
from collections import Counter, defaultdict
from dataclasses import dataclass

from . import classify, select
from . import uops as uopmod


class TableError(ValueError):
    pass


@dataclass(frozen=True)
class Row:
    lat: int
    exe_stack: int
    utype: int
    uops: tuple  # tuple of port tuples

    def supported(self):
        return self.lat != -1


UNSUPPORTED = Row(-1, 0, 1, ())


@dataclass
class Decoded:
    """What the decode step said about one row's machine code."""
    ok: bool
    iform: int = 0
    iform_name: str = ""
    length: int = 0
    vector_bits: int = 0
    mem_operands: int = 0
    masking: int = 0
    mem_action: str = "-"    # "r", "w", "rw" or "-"
    mem_bits: int = 0
    error: str = ""

    @staticmethod
    def parse(text):
        """"OK <n> <name> <len> <vl> <memops> <masking> <action> <bits>", "ERR <name>", "BADHEX" or "-"."""
        parts = text.split()
        if not parts or parts[0] == "-":
            return Decoded(False, error="NOT_DECODED")
        if parts[0] == "OK" and len(parts) == 9 and parts[7] in ("r", "w", "rw", "-"):
            try:
                return Decoded(True, int(parts[1]), parts[2], int(parts[3]), int(parts[4]), int(parts[5]),
                               int(parts[6]), parts[7], int(parts[8]))
            except ValueError:
                pass
        if parts[0] == "ERR" and len(parts) == 2:
            return Decoded(False, error=parts[1])
        if parts == ["BADHEX"]:
            return Decoded(False, error="BADHEX")
        raise TableError(f"bad decode result {text!r}")

    def text(self):
        if self.ok:
            return (f"OK {self.iform} {self.iform_name} {self.length} {self.vector_bits} "
                    f"{self.mem_operands} {self.masking} {self.mem_action} {self.mem_bits}")
        if self.error == "NOT_DECODED":
            return "-"
        if self.error == "BADHEX":
            return "BADHEX"
        return f"ERR {self.error}"


@dataclass
class Built:
    rows: list
    sources: dict            # iform number -> measured row name that gave it
    problems: list           # override checks that failed
    stats: dict


def build_table(model, forms, decodes, iform_names, iclass_of, overrides):
    if len(forms) != len(decodes):
        raise TableError("one decode result per measured row is needed")
    by_name = {f.name: f for f in forms}
    number_of = {n: i for i, n in enumerate(iform_names)}
    groups = defaultdict(list)
    for f, d in zip(forms, decodes):
        if d.ok:
            if not 0 < d.iform < len(iform_names) or iform_names[d.iform] != d.iform_name:
                raise TableError(f"{f.name}: decoder reported iform {d.iform} {d.iform_name}, "
                                 "which is not the numbering in the decoder's name table")
            groups[d.iform].append((f, d))
    rows = [UNSUPPORTED] * len(iform_names)
    sources = {}
    facts_of = {}
    over_harness = []
    figures = classify.model_figures(forms)
    twins = select.RegisterTwins(by_name)
    for number, members in groups.items():
        rep = select.representative([f for f, _ in members])
        if rep.source and any(select.measures_its_harness(f) for f, _ in members):
            over_harness.append(number)
        dec = next(d for f, d in members if f is rep)
        name = iform_names[number]
        facts = classify.facts_for(name, iclass_of.get(name, name), rep, dec)
        twin = twins.of(rep)
        u = uopmod.cut(uopmod.complete_store_runs(classify.form_runs(rep), facts.mem_read, facts.mem_write))
        rows[number] = Row(classify.latency(rep, twin, facts, figures=figures), classify.exe_stack(facts, model),
                           classify.utype(facts, model), tuple(u))
        sources[number] = rep.name
        facts_of[number] = facts
    aliases = fill_other_encodings(rows, sources, iform_names, groups)
    decoded_of = {f.name: d for f, d in zip(forms, decodes) if d.ok}
    measured = list(rows)
    problems = apply_overrides(model, rows, sources, overrides, by_name, number_of, iclass_of, decoded_of)
    # A hand-kept row says why it is kept; a row that keeps the generated figures says why its
    # memory uops stand.
    mine = [o for o in overrides if model in o.models() and o.iform in number_of]
    explained = {number_of[o.iform] for o in mine}
    reason_only = {number_of[o.iform] for o in mine if o.keeps_generated()}
    for number, facts in sorted(facts_of.items()):
        if not rows[number].supported():
            continue
        what = f"{model} {iform_names[number]} ({sources[number]})"
        why = uopmod.store_problem(rows[number].uops, facts.mem_write, facts.iclass)
        if why:
            problems.append(f"{what}: {why}")
        why = uopmod.memory_problem(rows[number].uops, facts.mem_read, facts.mem_write)
        if why and number not in explained:
            problems.append(f"{what}: {why}; give the instruction's published row in data/public_figures.tsv, "
                            "or say in overrides.tsv why the uops stand")
        elif number in reason_only and not why:
            problems.append(f"{what}: overrides.tsv says why its memory uops stand, but none contradict the form")
    stats = _stats(forms, decodes, rows, groups)
    stats["other_encodings"] = aliases
    stats["published_over_harness"] = over_harness
    # Where a hand-kept row replaced a measured one and differs from it: what calibration of the
    # rules would have to explain.
    stats["kept_over_measured"] = [(n, measured[n], rows[n]) for n in range(len(rows))
                                   if measured[n].supported() and measured[n] != rows[n]]
    return Built(rows, sources, problems, stats)


# The last tokens of an iform name that spell its encoding (opcode byte, ModRM.reg digit, the
# x87 alias opcodes such as DCD0), not its operands.
_ENCODING_TOKEN = re.compile(r"^(0F)?[0-9A-F]{2}(r[0-7])?$|^[0-9A-F]{4}$")
# Operand tokens that name the same operation: a near branch with an operand-size prefix still
# takes a 32-bit displacement in 64-bit mode.
_SAME_OPERAND = {"RELBRz": "RELBRd"}


# Forms whose name differs from the measured form of the same operation by more than encoding
# tokens: the register form of PEXTRW through 0F 3A 15, and the hint NOPs of 0F 18 with a
# register or a memory operand that no prefetch uses.
_SAME_OPERATION = {"PEXTRW_SSE4_GPR32_XMMdq_IMMb": "PEXTRW_GPR32_XMMdq_IMMb"}
_SAME_OPERATION.update({f"NOP_GPRv_0F18r{r}": "NOP_GPRv_GPRv" for r in range(8)})
_SAME_OPERATION.update({f"NOP_MEMv_0F18r{r}": "NOP_MEMv_GPRv" for r in range(4, 8)})


def operation_stem(iform):
    """The iform name without its encoding tokens: "SHL_GPRv_CL_D3r6" -> "SHL_GPRv_CL"."""
    if iform in _SAME_OPERATION:
        return _SAME_OPERATION[iform]
    tokens = [_SAME_OPERAND.get(t, t) for t in iform.split("_")]
    while len(tokens) > 1 and _ENCODING_TOKEN.match(tokens[-1]):
        tokens.pop()
    return "_".join(tokens)


def fill_other_encodings(rows, sources, iform_names, groups):
    """An iform that no row was measured for, but that is another encoding of a measured
    operation (the 82 forms of the 80 group, SAL written as SHL /6, TEST /1, the x87 alias
    opcodes, the reserved NOPs, MOVQ through 0F 6E/7E, a prefixed near branch), takes the row
    of that operation. Where several encodings were measured, the one with the most measured
    rows (then the lowest number) stands. Answers the number of iforms filled."""
    by_stem = {}
    for number in sorted(groups):
        stem = operation_stem(iform_names[number])
        best = by_stem.get(stem)
        if best is None or len(groups[number]) > len(groups[best]):
            by_stem[stem] = number
    filled = 0
    for number in range(1, len(rows)):
        if rows[number].supported() or number in groups:
            continue
        src = by_stem.get(operation_stem(iform_names[number]))
        if src is not None:
            rows[number] = rows[src]
            sources[number] = f"encoding of {iform_names[src]}"
            filled += 1
    return filled


def apply_overrides(model, rows, sources, overrides, by_name, number_of, iclass_of, decoded_of=None):
    problems = []
    for o in overrides:
        if model not in o.models():
            continue
        if o.iform not in number_of:
            problems.append(f"{model} {o.iform}: no such iform in the decoder")
            continue
        if o.keeps_generated():
            continue
        number = number_of[o.iform]
        src = None
        if o.source != "-":
            src = by_name.get(o.source)
            if src is None:
                problems.append(f"{model} {o.iform}: source row {o.source!r} is not measured for {model}")
                continue
        if o.lat != -1:
            # The hand-kept figures must agree with the rules the generated rows follow.
            dec = (decoded_of or {}).get(o.source)
            if dec is not None and dec.iform_name != o.iform:
                problems.append(f"{model} {o.iform}: source row {o.source!r} decodes to {dec.iform_name}")
                dec = None
            facts = classify.facts_for(o.iform, iclass_of.get(o.iform, o.iform), src, dec)
            got_u = classify.utype(facts, model)
            got_e = classify.exe_stack(facts, model)
            if got_u != o.utype:
                problems.append(f"{model} {o.iform}: rules give Utype {got_u}, the row says {o.utype}")
            if got_e != o.exe_stack:
                problems.append(f"{model} {o.iform}: rules give ExeStack {got_e}, the row says {o.exe_stack}")
        uops = o.uops
        if uops is None:
            uops = classify.order_form_uops(src)
            if len(uops) != o.uop_count:
                problems.append(f"{model} {o.iform}: measured row {o.source!r} gives {len(uops)} uops, "
                                f"the row says {o.uop_count}")
        rows[number] = Row(o.lat, o.exe_stack, o.utype, tuple(tuple(u) for u in uops))
        sources[number] = "hand-kept"
    if rows[0] != UNSUPPORTED:
        problems.append(f"{model}: row 0 must be the unsupported row")
    return problems


def _stats(forms, decodes, rows, groups):
    asm = Counter(f.asm_status or "unchecked" for f in forms if not f.source)
    errors = Counter(d.error for d in decodes if not d.ok)
    undecoded_by_family = Counter(f.family for f, d in zip(forms, decodes) if not d.ok)
    utypes = Counter(r.utype for r in rows)
    domains = Counter(r.exe_stack for r in rows)
    return {
        "measured": sum(1 for f in forms if not f.source),
        "published": sum(1 for f in forms if f.source),
        "assembled": dict(sorted(asm.items())),
        "decoded": sum(1 for d in decodes if d.ok),
        "decode_errors": dict(errors.most_common()),
        "undecoded_by_family": dict(undecoded_by_family.most_common()),
        "iforms_measured": sum(1 for m in groups.values() if any(not f.source for f, _ in m)),
        "iforms_published": sum(1 for m in groups.values() if all(f.source for f, _ in m)),
        "supported": sum(1 for r in rows if r.supported()),
        "utypes": dict(sorted(utypes.items())),
        "domains": dict(sorted(domains.items())),
    }
