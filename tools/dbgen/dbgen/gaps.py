"""The forms a model's chip runs that its table has no row for, grouped by family with the reason.

The chip of each model and the isa-sets it has come from the decoder's own data
(decoder/gen/data/chip_isa_sets.tsv and the isa-set column of iform_info*.tsv), so "the chip runs
it" means what the decoder accepts for that model.
"""
import glob
import os
import re

CHIP_OF = {"WRN": "WREN", "LRK": "LARK", "KTE": "KITE", "KTX": "KITE_SERVER"}

# (family, iform pattern, why the forms have no row), first match wins.
FAMILIES = [
    ("MPX bound registers", r"^BND",
     "the decoder reads these encodings as the hint NOPs, which have rows; the BND forms never come out of it"),
    ("32-bit-mode only", r"^(AAA|AAD|AAM|AAS|DAA|DAS|SALC|INTO|BOUND|PUSHAD?|POPAD?|PUSHFD|POPFD|IRETD|ARPL|LDS|LES|"
     r"JCXZ|CALL_FAR_PTRp|JMP_FAR_PTRp|PUSH_(CS|DS|ES|SS)|POP_(DS|ES|SS))(_|$)",
     "not valid in 64-bit mode, the only mode the analyzer decodes"),
    ("system, privileged and virtualization", r"^(LGDT|LIDT|SGDT|SIDT|LTR|MOV_CR|MOV_DR|INVD|RSM|HLT|VM|INVEPT|INVVPID|"
     r"INVPCID|SWAPGS|SYSRET|SYSEXIT|ENCLS|GETSEC|MONITOR|MWAIT|CLAC|STAC)",
     "ring-0, VMX, SGX or SMM instructions: not measurable in a user-mode loop, and no published figures"),
    ("control transfers, interrupts and segment loads", r"^(INT|IRETQ?|SYSCALL|SYSENTER|CALL_FAR|JMP_FAR|RET_FAR|UD2|"
     r"LFS|LGS|LSS|MOV_SEG|POP_FS|POP_GS|PUSHF|POPF)(_|\d|$)",
     "leave the loop, trap, or change segment state: not measured"),
    ("x87 state and BCD", r"^(FBLD|FBSTP|FLDENV|FNSAVE|FNSTENV|FRSTOR|FXRSTOR|FDISI8087|FENI8087|FSETPM287|FSTPNCE)",
     "not measured; whole-state loads and saves and BCD conversions are long microcode sequences whose "
     "published figures give no port split, so no row is kept for them"),
    ("state restores", r"^XRSTOR", "not measured (the measurements hold the saves only)"),
]
OTHER = ("other", "not in the measurements, and no published figure kept")


def family_of(iform):
    for name, pattern, why in FAMILIES:
        if re.search(pattern, iform):
            return name
    return OTHER[0]


def reason_of(family):
    for name, _, why in FAMILIES:
        if name == family:
            return why
    return OTHER[1]


def _ranges(text):
    out = set()
    if text.strip() == "-":
        return out
    for part in text.split(","):
        a, _, b = part.strip().partition("-")
        out |= set(range(int(a), int(b or a) + 1))
    return out


def _root(root):
    return root or os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def load_chip_sets(root=None):
    root = _root(root)
    path = os.path.join(root, "decoder", "gen", "data", "chip_isa_sets.tsv")
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            chip, sets = line.rstrip("\n").split("\t")
            out[chip] = _ranges(sets)
    return out


def load_isa_sets(root=None):
    """iform or iclass name -> isa-set number (an iform row overrides its iclass row)."""
    root = _root(root)
    out = {}
    for path in sorted(glob.glob(os.path.join(root, "decoder", "gen", "data", "iform_info*.tsv"))):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                cols = line.rstrip("\n").split("\t")
                out[cols[0]] = int(cols[3])
    return out


def missing_forms(model, rows, iform_names, iclass_of, isa_sets, chip_sets):
    """{family: [iform names]} of the unsupported rows whose isa-set the model's chip has."""
    has = chip_sets[CHIP_OF[model]]
    out = {}
    for number in range(1, len(rows)):
        if rows[number].supported():
            continue
        name = iform_names[number]
        isa = isa_sets.get(name, isa_sets.get(iclass_of.get(name, name), 0))
        if isa in has:
            out.setdefault(family_of(name), []).append(name)
    return out
