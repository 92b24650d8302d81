"""Checking and repairing each measured row's machine code with the GNU assembler.

All rows of one model go through one assembler run: every line gets a label before it (and the
local label "1:" after it, which the branch lines jump to), the object's symbol table gives
each label's offset, and the bytes between two labels are that row's machine code. The
assembler writes no object when any line fails, so a first run finds the failing lines and a
second run leaves them out.

Row status after the check:
  ok        the assembler agrees with the side file
  fixed     the side file's bytes differ from the assembler's; the assembler's are used
  repaired  the side file had no bytes (or its line did not assemble); a rewritten line did
  failed    no bytes could be made; the row cannot be decoded
"""
import os
import re
import subprocess
import tempfile

AS_FLAGS = ["--64", "-msyntax=intel", "-mnaked-reg"]


class AssemblerError(RuntimeError):
    pass


_LEA = re.compile(r"^(LEA|BNDCL|BNDCN|BNDCU|BNDMK)_([A-Z0-9_]+) \((R16|R32|R64|BND)\)$")
_LEA_DEST = {"R16": "cx", "R32": "ecx", "R64": "rcx", "BND": "bnd0"}


def _lea_line(name):
    """The LEA and bound-check rows name their address form (B base, I index, IS scaled index,
    R rip-relative, D8/D32 displacement) instead of an operand; the side file drops it."""
    m = _LEA.match(name)
    if not m:
        return None
    parts = m.group(2).split("_")
    terms = []
    disp = None
    for p in parts:
        if p == "B":
            terms.append("rax")
        elif p == "I":
            terms.append("rbx*1")
        elif p == "IS":
            terms.append("rbx*4")
        elif p == "R":
            terms.append("rip")
        elif p == "D8":
            disp = "0x8"
        elif p == "D32":
            disp = "0x12345678"
        else:
            return None
    if not terms and disp is None:
        return None
    addr = "+".join(terms + ([disp] if disp else []))
    return f"{m.group(1).lower()} {_LEA_DEST[m.group(3)]}, [{addr}]"


_MOFFS = re.compile(r"\bmoffs(8|16|32|64)\b")
_SEG = re.compile(r"\bseg\b")


def rendered_wrongly(name, asm):
    """Rows whose side-file line assembles, but to another instruction than the name says."""
    return bool(_LEA.match(name) or _MOFFS.search(asm) or _SEG.search(asm))


def repair_line(name, asm):
    """A rewritten assembly line for a row whose side-file line is known to be wrong or not to
    assemble, or None. Each rule fixes one way the side file renders a name."""
    lea = _lea_line(name)
    if lea:
        return lea
    # "{sae}" must come before an immediate in the destination-first syntax.
    m = re.match(r"^(.*), (0x[0-9a-f]+), \{sae\}$", asm)
    if m:
        return f"{m.group(1)}, {{sae}}, {m.group(2)}"
    # Mask-to-vector moves and mask broadcasts name the mask as a source, not a write mask.
    m = re.match(r"^(vpmovm2[bwdq]|vpbroadcastm[bw]2[dq]) ([xyz]mm1)\{(k\d)\}$", asm)
    if m:
        return f"{m.group(1)} {m.group(2)}, {m.group(3)}"
    # Mask moves out of a mask register name it as the source.
    m = re.match(r"^(kmov[bwdq]) (.*)\{(k\d)\}$", asm)
    if m:
        return f"{m.group(1)} {m.group(2)}, {m.group(3)}"
    # The 64-bit string compares are the q-suffixed mnemonics.
    m = re.match(r"^(v?pcmp[ei]str[im])64 (.*)$", asm)
    if m:
        return f"{m.group(1)}q {m.group(2)}"
    # Segment-register moves: the side file leaves the placeholder name as a memory symbol.
    if _SEG.search(asm):
        return _SEG.sub("ds", asm)
    # LSL with a 64-bit destination takes the 64-bit register as its source too.
    m = re.match(r"^lsl (r\w+), e(\w+)$", asm)
    if m:
        return f"lsl {m.group(1)}, r{m.group(2)}"
    # Absolute-offset moves: the side file leaves the placeholder name as a symbol.
    if _MOFFS.search(asm):
        return "movabs " + _MOFFS.sub("[0x1122334455667788]", asm.split(" ", 1)[1])
    return None


_OPCODE_SUFFIX = re.compile(r"^[A-Z0-9_]+?_(?:0F)?([0-9A-F]{2})$")
_LEGACY_PREFIXES = {0x66, 0xF2, 0xF3, 0xF0, 0x2E, 0x3E, 0x26, 0x36, 0x64, 0x65, 0x67}


def named_opcode(name):
    """The opcode byte a row's name spells ("VMOVAPS_28 (XMM, XMM)" -> 0x28, "MOVQ_0FD6 (...)" ->
    0xD6), or None. Such rows measure one of two encodings of the same register form."""
    if _LEA.match(name):
        return None  # "LEA_B_D8": an address form, not an opcode
    m = _OPCODE_SUFFIX.match(name.split(" (")[0])
    return int(m.group(1), 16) if m else None


def opcode_byte(hx):
    """The opcode byte of one instruction's machine code (after prefixes, REX, VEX/EVEX and the
    0F escapes), or None when the bytes end first."""
    b = bytes.fromhex(hx)
    i = 0
    while i < len(b) and (b[i] in _LEGACY_PREFIXES or 0x40 <= b[i] <= 0x4F):
        i += 1
    if i < len(b) and b[i] in (0xC5, 0xC4, 0x62):
        i += {0xC5: 2, 0xC4: 3, 0x62: 4}[b[i]]
    elif i < len(b) and b[i] == 0x0F:
        i += 1
        if i < len(b) and b[i] in (0x38, 0x3A):
            i += 1
    return b[i] if i < len(b) else None


def direction_variants(asm):
    """Both explicit encodings of a two-way register form: the {load} and {store} lines."""
    bare = re.sub(r"^\{(load|store)\} ", "", asm)
    return [f"{{load}} {bare}", f"{{store}} {bare}"]


def opcode_mismatch(name, hx):
    want = named_opcode(name)
    return want is not None and bool(hx) and opcode_byte(hx) != want


def _run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def assemble_lines(lines, workdir=None):
    """-> list of (hex or None, error text or "") for each assembly line, one batch."""
    with tempfile.TemporaryDirectory(dir=workdir) as tmp:
        src = os.path.join(tmp, "rows.s")
        obj = os.path.join(tmp, "rows.o")
        failed = {}
        for _attempt in range(3):
            body = []
            for i, line in enumerate(lines):
                body.append(f"L{i}:")
                if i not in failed:
                    body.append(line)
                body.append("1:")
            body.append(f"L{len(lines)}:")
            with open(src, "w", encoding="utf-8") as f:
                f.write(".text\n" + "\n".join(body) + "\n")
            r = _run(["as"] + AS_FLAGS + ["-o", obj, src])
            new = {}
            for m in re.finditer(r"^[^:\n]*rows\.s:(\d+): (Error|Warning): (.*)$", r.stderr, re.M):
                if m.group(2) != "Error":
                    continue
                src_line = int(m.group(1))  # 1: ".text", then label/line/"1:" triples
                k = src_line - 2
                # Recover the row whose line this is: walk the body as written.
                row = _row_of_body_line(k, lines, failed)
                if row is not None:
                    new.setdefault(row, m.group(3))
            if r.returncode == 0:
                break
            if not new:
                raise AssemblerError("as failed without naming a line:\n" + r.stderr[:2000])
            failed.update(new)
        else:
            raise AssemblerError("as kept failing:\n" + r.stderr[:2000])
        addrs = _label_offsets(obj)
        text = _text_bytes(obj, tmp)
    out = []
    for i in range(len(lines)):
        if i in failed:
            out.append((None, failed[i]))
            continue
        a, b = addrs[f"L{i}"], addrs[f"L{i + 1}"]
        out.append((text[a:b].hex(), ""))
    return out


def _row_of_body_line(k, lines, failed):
    pos = 0
    for i in range(len(lines)):
        pos += 1  # label
        if i not in failed:
            if pos == k:
                return i
            pos += 1
        pos += 1  # "1:"
    return None


def _label_offsets(obj):
    r = _run(["nm", "--defined-only", obj])
    if r.returncode != 0:
        raise AssemblerError("nm failed: " + r.stderr)
    out = {}
    for line in r.stdout.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[2].startswith("L") and parts[2][1:].isdigit():
            out[parts[2]] = int(parts[0], 16)
    return out


def _text_bytes(obj, tmp):
    raw = os.path.join(tmp, "text.bin")
    r = _run(["objcopy", "-O", "binary", "-j", ".text", obj, raw])
    if r.returncode != 0:
        raise AssemblerError("objcopy failed: " + r.stderr)
    with open(raw, "rb") as f:
        return f.read()


def check_forms(forms, workdir=None):
    """Sets hex and asm_status of every form; answers the rows' status counts."""
    first = assemble_lines([f.asm for f in forms], workdir)
    retry = []
    for f, (hx, err) in zip(forms, first):
        if hx:
            f.asm_status = "ok" if hx == f.hex else "fixed"
            f.hex = hx
        else:
            fix = repair_line(f.name, f.asm)
            if fix:
                retry.append((f, fix))
            else:
                f.asm_status = "failed"
                f.hex = f.hex or ""
    # Rows the assembler accepted but whose line is known to be wrong are rewritten too.
    for f in forms:
        if f.asm_status in ("ok", "fixed"):
            fix = repair_line(f.name, f.asm)
            if fix and fix != f.asm and rendered_wrongly(f.name, f.asm):
                retry.append((f, fix))
    # A row named for one opcode of a two-way register move ("VMOVAPS_28", "MOVQ_0FD6") whose line
    # assembles to the other opcode: the side file gives both rows one line. The {load} or
    # {store} line whose bytes carry the named opcode is taken.
    for f in forms:
        if f.asm_status in ("ok", "fixed") and opcode_mismatch(f.name, f.hex):
            for line in direction_variants(f.asm):
                retry.append((f, line))
    if retry:
        second = assemble_lines([fix for _, fix in retry], workdir)
        for (f, fix), (hx, err) in zip(retry, second):
            if hx and named_opcode(f.name) is not None and opcode_mismatch(f.name, hx):
                continue
            if hx and f.asm_status != "repaired":
                f.asm, f.hex, f.asm_status = fix, hx, "repaired"
            elif not hx and f.asm_status not in ("ok", "fixed", "repaired"):
                f.asm_status = "failed"
    counts = {}
    for f in forms:
        counts[f.asm_status] = counts.get(f.asm_status, 0) + 1
    return counts
