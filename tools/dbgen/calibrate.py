#!/usr/bin/env python3
"""Calibration: tolm's throughput of single-instruction blocks against the measured figures.

    python3 tools/dbgen/calibrate.py --tolm build/tolm/tolm [--models KTE,...] [--sample N]

For every model, each iform whose table row comes from a measured row is turned into a block of
copies of that row's instruction with independent registers (every copy writes its own
destination register, or its own memory location), the block is cut out of an object with the
two markers, and `tolm -arch MODEL` reports its block throughput. Per copy that is the
reciprocal throughput the measurements state (the throughput column's first figure; for a
divide or square root the second, the measured one: the first counts the ports alone and never
the divider). The program prints the distribution of relative errors per model and fails (exit 1)
when fewer than --min-share of a model's forms come within --tolerance of the measured figure.

The integer divides read and write edx:eax: each copy sets them afresh first (`xor edx, edx`,
`mov eax, edi`; an 8-bit divide reads ax alone). The x87 divides and FSQRT that write the stack
top work each on a value loaded afresh (`fld st(k)`).

Forms are left out of the sample when no such block can be written mechanically: instructions
with implicit register operands or that read the flags, control transfers, stack, string,
serializing and system instructions, forms without a register or memory destination, and forms
whose copies would still form a dependency chain longer than the measured throughput (the block
would measure latency, not throughput). The report says how many were left out and why.
"""
import argparse
import concurrent.futures
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate  # noqa: E402
from dbgen import classify, figures, iforms, overrides, tables  # noqa: E402

START = "mov ebx, 111\n.byte 0x64, 0x67, 0x90\n"
END = "mov ebx, 222\n.byte 0x64, 0x67, 0x90\n"

# Mnemonics whose blocks would not be independent copies: implicit register operands, flag
# readers, control transfers, stack and string operations, serializing and system instructions.
_EXCLUDED = re.compile(
    r"^(adc|sbb|adcx|adox|cmov\w*|set\w*|rcl|rcr|j\w*|loop\w*|call|ret|iret\w*|push\w*|pop\w*|enter|leave|"
    r"mul|imul|mulx|cpuid|rdtsc\w*|rdpmc|rdrand|rdseed|xgetbv|lahf|sahf|cbw|cwde|cdqe|cwd|cdq|cqo|"
    r"xchg|cmpxchg\w*|xadd|lock|rep\w*|movs\w?|stos\w?|lods\w?|scas\w?|cmps\w?|ins\w?|outs\w?|in|out|"
    r"clc|stc|cmc|cld|std|cli|sti|hlt|nop|pause|lfence|mfence|sfence|ud\w*|int\w*|syscall|sysret|sysenter|"
    r"sysexit|lgdt|lidt|sgdt|sidt|lldt|sldt|ltr|str|lmsw|smsw|clts|invd|wbinvd|invlpg|mov_cr|mov_dr|"
    r"xlat\w*|bswap|vzeroupper|vzeroall|emms|femms|ldmxcsr|stmxcsr|vldmxcsr|vstmxcsr|fxsave\w*|fxrstor\w*|"
    r"xsave\w*|xrstor\w*|prefetch\w*|clflush\w*|clwb|movnt\w*|vmovnt\w*|maskmov\w*|vmaskmov\w*|vpmaskmov\w*|"
    r"pcmp[ei]str\w|vpcmp[ei]str\w|vgather\w*|vpgather\w*|vscatter\w*|vpscatter\w*|crc32|lea)$")

_GPR64 = ["rax", "rcx", "rdx", "rbx", "rsp", "rbp", "rsi", "rdi"] + [f"r{i}" for i in range(8, 16)]
_GPR_NAMES = {}
for _i, _n in enumerate(_GPR64):
    _GPR_NAMES[_n] = (_i, 64)
for _i, _n in enumerate(["eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"]):
    _GPR_NAMES[_n] = (_i, 32)
for _i, _n in enumerate(["ax", "cx", "dx", "bx", "sp", "bp", "si", "di"]):
    _GPR_NAMES[_n] = (_i, 16)
for _i, _n in enumerate(["al", "cl", "dl", "bl", "spl", "bpl", "sil", "dil"]):
    _GPR_NAMES[_n] = (_i, 8)
for _i in range(8, 16):
    _GPR_NAMES[f"r{_i}d"] = (_i, 32)
    _GPR_NAMES[f"r{_i}w"] = (_i, 16)
    _GPR_NAMES[f"r{_i}b"] = (_i, 8)
for _i, _n in enumerate(["ah", "ch", "dh", "bh"]):
    _GPR_NAMES[_n] = (_i, "h")


def _gpr_name(num, width):
    if width == 64:
        return _GPR64[num]
    if num >= 8:
        return f"r{num}" + {32: "d", 16: "w", 8: "b"}[width]
    return {32: ["eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"],
            16: ["ax", "cx", "dx", "bx", "sp", "bp", "si", "di"],
            8: ["al", "cl", "dl", "bl", "spl", "bpl", "sil", "dil"]}[width][num]


def register(tok):
    """(class, number, width) of a register name, or None."""
    tok = tok.lower()
    if tok in _GPR_NAMES:
        num, width = _GPR_NAMES[tok]
        return ("gpr", num, width)
    m = re.fullmatch(r"([xyz])mm(\d+)", tok)
    if m:
        return ("vec", int(m.group(2)), m.group(1))
    m = re.fullmatch(r"mm(\d)", tok)
    if m:
        return ("mmx", int(m.group(1)), None)
    m = re.fullmatch(r"k(\d)", tok)
    if m:
        return ("mask", int(m.group(1)), None)
    m = re.fullmatch(r"st(?:\((\d)\))?", tok)
    if m:
        return ("x87", int(m.group(1) or 0), None)
    return None


def split_operands(text):
    """Top-level comma split of an Intel-syntax operand list (commas inside [] or {} stay)."""
    out, depth, cur = [], 0, ""
    for c in text:
        if c in "[{":
            depth += 1
        elif c in "]}":
            depth -= 1
        if c == "," and depth == 0:
            out.append(cur.strip())
            cur = ""
        else:
            cur += c
    if cur.strip():
        out.append(cur.strip())
    return out


class Skip(Exception):
    pass


# The x87 divides and square root; those that write the stack top get a value of their own to work on.
_X87_DIVIDES = re.compile(r"^(fdiv|fdivr|fdivp|fdivrp|fidiv|fidivr|fsqrt)$")


def _divide_copies(mnem, ops, copies_wanted):
    """Integer divides: each copy sets its dividend afresh (edx:eax, or ax for a byte divisor), so
    the copies share no register but the divisor they read."""
    if len(ops) != 1:
        raise Skip("no destination operand")
    divisor = ops[0]
    reg = register(divisor)
    if reg is None and "[" not in divisor:
        raise Skip("no register or memory destination")
    if reg is not None and (reg[0] != "gpr" or reg[1] in (0, 2, 7)):
        raise Skip("divisor in a register the copies set")
    byte = divisor.lower().startswith("byte") or (reg is not None and reg[2] in (8, "h"))
    prefix = ["mov eax, edi"] if byte else ["xor edx, edx", "mov eax, edi"]
    lines = []
    for _ in range(copies_wanted):
        lines += prefix + [f"{mnem} {divisor}"]
    return lines, copies_wanted


def block_lines(asm, model, copies_wanted):
    """Copies of `asm` with independent destinations: (lines, copies). Raises Skip with a reason."""
    asm = asm.strip()
    m = re.match(r"^(\S+)\s*(.*)$", asm)
    mnem, rest = m.group(1).lower(), m.group(2)
    if _EXCLUDED.match(mnem):
        raise Skip("implicit operands, flags, control, stack, string or system")
    ops = split_operands(rest)
    if mnem in ("div", "idiv"):
        return _divide_copies(mnem, ops, copies_wanted)
    if _X87_DIVIDES.match(mnem) and (not ops or register(ops[0]) == ("x87", 0, None) or "[" in ops[0]):
        # The stack top is the destination: a fresh copy of another stack register before each.
        named = {register(t)[1] for t in re.findall(r"st\(\d\)|st\b", rest.lower()) if register(t)}
        fresh = next(n for n in range(1, 8) if n not in named)
        lines = []
        for _ in range(copies_wanted):
            lines += [f"fld st({fresh})", asm]
        return lines, copies_wanted
    if not ops:
        raise Skip("no destination operand")
    dest = ops[0]
    if "{" in dest or any("{" in o for o in ops[1:] if "[" not in o and "{sae}" not in o and "{r" not in o):
        raise Skip("masked form")
    used = set()
    for o in ops:
        for tok in re.findall(r"st\(\d\)|[a-z0-9]+", o.lower()):
            r = register(tok)
            if r:
                used.add((r[0], r[1]))
    dreg = register(dest)
    mem_dest = "[" in dest
    if dreg is None and not mem_dest:
        raise Skip("no register or memory destination")
    lines = []
    if mem_dest:
        base = re.fullmatch(r"(.*)\[(\w+)(?:\+0x([0-9a-f]+))?\]", dest)
        if not base:
            raise Skip("memory destination with an index")
        disp = int(base.group(3) or "0", 16)
        for i in range(copies_wanted):
            d = f"{base.group(1)}[{base.group(2)}+{hex(disp + 64 * i)}]"
            lines.append(" ".join([mnem, ", ".join([d] + ops[1:])]))
        return lines, copies_wanted
    cls, _, width = dreg
    if cls == "gpr":
        if width == "h":
            raise Skip("high-byte destination")
        pool = [n for n in range(16) if n not in (3, 4, 5) and ("gpr", n) not in used]
        names = [_gpr_name(n, width) for n in pool]
    elif cls == "vec":
        top = 32 if model == "KTX" and width in ("z", "y", "x") and "{" not in asm else 16
        pool = [n for n in range(top) if ("vec", n) not in used]
        names = [f"{width}mm{n}" for n in pool]
    elif cls == "mmx":
        names = [f"mm{n}" for n in range(8) if ("mmx", n) not in used]
    elif cls == "x87" and dreg[1] == 0:
        raise Skip("x87 stack-top destination")
    elif cls == "x87":
        # The stack top is every form's implicit operand; only st(1)..st(7) destinations are
        # independent copies.
        names = [f"st({n})" for n in range(1, 8) if ("x87", n) not in used]
    else:
        names = [f"k{n}" for n in range(1, 8) if ("mask", n) not in used]
    copies = min(copies_wanted, len(names))
    if copies < 2:
        raise Skip("no free destination registers")
    for i in range(copies):
        lines.append(" ".join([mnem, ", ".join([names[i]] + ops[1:])]))
    return lines, copies


def reads_destination(asm):
    """Whether the destination is also a source: two-operand arithmetic, the read-modify-write
    forms. VEX/EVEX three-operand forms and plain moves write it only."""
    mnem = asm.split()[0].lower()
    ops = split_operands(asm[len(mnem):])
    if mnem.startswith("v") and len(ops) >= 3:
        return False
    return not re.match(r"^v?(mov\w*|cvt\w*|pmov\w*|vbroadcast\w*|vpbroadcast\w*|lzcnt|tzcnt|popcnt|bs[fr]|"
                        r"sqrt\w*|rcp\w*|rsqrt\w*|pshuf[dhlw]\w*|vperm[pq]\w*|ext\w*|vext\w*|pextr\w|vpextr\w|"
                        r"round\w*|pabs\w|phminposuw|andn|blsi|blsr|blsmsk|bzhi|bextr|pdep|pext|sarx|shlx|shrx|"
                        r"rorx|kmov\w|knot\w)$", mnem)


def category(iform, row, iclass=None):
    """The group a form is reported in besides the whole: "x87" (x87 and its state), "store" or ""."""
    if iform.startswith("F") and classify.is_x87(classify.facts_for(iform, iclass or iform.split("_")[0])):
        return "x87"
    if row.utype >= 7:
        return "store"
    return ""


def measured_throughput(form, divide):
    """The reciprocal throughput a form's block is held to: the first figure of the throughput
    column, or for a divide or square root the measured one (`figures.measured_reciprocal`)."""
    return figures.measured_reciprocal(form) if divide else form.throughput[0]


def build_sample(model, forms, decodes, names, iclass_of, hand, copies, divider_classes=frozenset()):
    """(iform name, form, lines, copies, category, measured figure, divide) per eligible form, and
    the skipped reasons."""
    built = tables.build_table(model, forms, decodes, names, iclass_of, hand)
    by_name = {f.name: f for f in forms}
    sample, skipped = [], {}
    for number, src in sorted(built.sources.items()):
        f = by_name.get(src)
        row = built.rows[number]
        try:
            if f is None:
                raise Skip("hand-kept row")
            if not row.supported() or not f.throughput or not f.asm:
                raise Skip("no measured throughput")
            divide = iclass_of.get(names[number]) in divider_classes
            tp = measured_throughput(f, divide)
            if tp is None or tp <= 0:
                raise Skip("no measured throughput")
            lines, n = block_lines(f.asm, model, copies)
            ops = split_operands(f.asm.split(None, 1)[1]) if len(f.asm.split(None, 1)) > 1 else []
            # Copies that set their operands afresh (more lines than copies) form no chain.
            if len(lines) == n and ops and reads_destination(f.asm) and "[" not in ops[0]:
                lat = f.latency.high if f.latency is not None and f.latency.high is not None else 1
                if lat / n > tp * 1.02:
                    raise Skip("copies would still be latency bound")
            sample.append((names[number], f, lines, n, category(names[number], row, iclass_of.get(names[number])),
                           tp, divide))
        except Skip as s:
            skipped[str(s)] = skipped.get(str(s), 0) + 1
    return sample, skipped


def _write_source(sample, path):
    """Writes the blocks, each in its own section; answers the block of every source line."""
    src = [".intel_syntax noprefix", ".text"]
    owner = [None, None]
    for i, (_, _, lines, *_rest) in enumerate(sample):
        text = [f".section .text.b{i},\"ax\""] + (START + "\n".join(lines) + "\n" + END).splitlines()
        src += text
        owner += [i] * len(text)
    with open(path, "w") as f:
        f.write("\n".join(src) + "\n")
    return owner


def assemble_blocks(sample, tmp):
    """Assembles every block (markers included) and writes one raw file per block. Blocks whose
    renamed copies the assembler refuses (an accumulator-only form, say) leave the sample.
    Answers (sample, paths)."""
    s_path = os.path.join(tmp, "blocks.s")
    o_path = os.path.join(tmp, "blocks.o")
    for _ in range(3):
        owner = _write_source(sample, s_path)
        r = subprocess.run(["as", "--64", "-o", o_path, s_path], capture_output=True, text=True)
        if r.returncode == 0:
            break
        bad = {owner[int(n) - 1] for n in re.findall(r"blocks\.s:(\d+): Error", r.stderr)}
        bad.discard(None)
        if not bad:
            raise SystemExit(f"as failed on the calibration blocks:\n{r.stderr[:4000]}")
        sample = [b for i, b in enumerate(sample) if i not in bad]
    else:
        raise SystemExit("as keeps failing on the calibration blocks")
    paths = []
    args = ["objcopy"]
    for i in range(len(sample)):
        p = os.path.join(tmp, f"b{i}.bin")
        args += ["--dump-section", f".text.b{i}={p}"]
        paths.append(p)
    subprocess.run(args + [o_path, os.path.join(tmp, "discard.o")], check=True, capture_output=True)
    return sample, paths


def block_throughput(tolm, model, path):
    r = subprocess.run([tolm, "-arch", model, path], capture_output=True, text=True)
    m = re.search(r"Block Throughput: ([0-9.]+) Cycles", r.stdout)
    return float(m.group(1)) if m else None


def spread(sample, limit):
    """At most `limit` entries, evenly spread over the sample (which is in iform order)."""
    if limit <= 0 or len(sample) <= limit:
        return sample
    step = len(sample) / limit
    return [sample[int(i * step)] for i in range(limit)]


def calibrate(model, tolm, copies, jobs, limit=0):
    forms, decodes = generate.load_forms(model)
    names = iforms.load_iforms(generate.ROOT)
    iclass_of = iforms.load_iclass_of(generate.ROOT)
    hand = overrides.load_overrides(os.path.join(HERE, "overrides.tsv"))
    dividers = figures.load_divider_iclasses(generate.ROOT)
    sample, skipped = build_sample(model, forms, decodes, names, iclass_of, hand, copies, dividers)
    sample = spread(sample, limit)
    results = []
    with tempfile.TemporaryDirectory() as tmp:
        before = len(sample)
        sample, paths = assemble_blocks(sample, tmp)
        if len(sample) < before:
            skipped["copies do not assemble"] = before - len(sample)
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            tps = list(pool.map(lambda p: block_throughput(tolm, model, p), paths))
    for (iform, f, _, n, cat, measured, divide), tp in zip(sample, tps):
        got = None if tp is None else tp / n
        err = math.inf if got is None else abs(got - measured) / measured
        results.append((iform, f.name, measured, got, err, cat, divide))
    return results, skipped


def report(model, results, skipped, tolerance, show_worst):
    n = len(results)
    ok = sum(1 for r in results if r[4] <= tolerance)
    bands = [(0.05, "within 5%"), (0.10, "within 10%"), (0.25, "within 25%"), (0.5, "within 50%"),
             (math.inf, "worse or no report")]
    print(f"{model}: {n} forms in the sample, {ok} ({100.0 * ok / max(n, 1):.1f}%) within "
          f"{100 * tolerance:.0f}% of the measured throughput")
    lo = -1.0
    for hi, label in bands:
        c = sum(1 for r in results if lo < r[4] <= hi or (lo < 0 and r[4] == 0))
        print(f"  {label:>20}: {c}")
        lo = hi
    for cat, label in (("store", "stores"), ("x87", "x87 forms"), ("divide", "divides and square roots")):
        part = [r for r in results if (r[6] if cat == "divide" else r[5] == cat)]
        good = sum(1 for r in part if r[4] <= tolerance)
        print(f"  {label}: {len(part)} in the sample, {good} ({100.0 * good / max(len(part), 1):.1f}%) within "
              f"{100 * tolerance:.0f}%")
    print("  left out: " + ", ".join(f"{v} {k}" for k, v in sorted(skipped.items())))
    worst = sorted(results, key=lambda r: -r[4])[:show_worst]
    for iform, name, measured, got, err, *_ in worst:
        if err <= tolerance:
            break
        got_s = "none" if got is None else f"{got:.3f}"
        print(f"  off: {iform} ({name}): measured {measured:.3f}, tolm {got_s}")
    return ok, n


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--tolm", required=True, help="path of the tolm program")
    ap.add_argument("--models", default=",".join(generate.MODELS))
    ap.add_argument("--copies", type=int, default=12, help="copies of the instruction per block")
    ap.add_argument("--tolerance", type=float, default=0.10)
    ap.add_argument("--min-share", type=float, default=0.90)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--sample", type=int, default=0, help="at most this many forms per model (0: all)")
    ap.add_argument("--show-worst", type=int, default=15)
    args = ap.parse_args(argv)
    failed = []
    for model in args.models.split(","):
        results, skipped = calibrate(model, args.tolm, args.copies, args.jobs, args.sample)
        ok, n = report(model, results, skipped, args.tolerance, args.show_worst)
        if n == 0 or ok < args.min_share * n:
            failed.append(model)
    if failed:
        print(f"fewer than {100 * args.min_share:.0f}% of the forms within {100 * args.tolerance:.0f}%: "
              + ", ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
