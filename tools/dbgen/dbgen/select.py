"""Choosing the measured row that stands for an iform, and a memory form's register twin.

Several measured rows can decode to one iform (operand sizes of a GPRv form, masked and
unmasked EVEX forms, broadcast and full-width memory, embedded rounding, the address forms of
LEA). The row kept is the one real code uses most: unmasked over masked, full-width memory over
broadcast, no embedded rounding or suppressed exceptions, 32-bit operands first (the default
operand size in 64-bit mode and the size of C's int: the divides, one-operand multiplies, BSWAP
and immediate moves compilers emit are the 32-bit ones), then 64, 16 and 8 bits (high-byte
registers last); for LEA the base-plus-displacement address; then a row whose ports were
measured, a general immediate over a literal 0, then the first in file order. A row from the
published tables (data/public_figures.tsv) comes after every measured row, except a measured row
that counts more unfused uops than its fused ones can hold (measures_its_harness): that one comes
after the published rows too.
"""
import re

# 32-bit operands first: the size compiled code uses most where the sizes cost differently
# (DIV R32: 10 uops and 23-28 cycles on KTE; DIV R64: 36 uops and up to 89). High-byte registers
# come last: they cost merge uops the plain forms do not.
_GPR_RANK = {"R32": 0, "M32": 0, "R64": 1, "M64": 1, "R16": 2, "M16": 2, "R8": 3, "R8l": 3, "M8": 3, "R8h": 4,
             "EAX": 0, "RAX": 1, "AX": 2, "AL": 3}
# The LEA address forms, most common in compiled code first: base plus an 8-bit displacement
# (locals, struct fields), base plus scaled index, base alone; three-part addresses (slower on
# every model) last.
_ADDRESS_RANK = {"B_D8": 0, "B_IS": 1, "B_I": 2, "B": 3, "B_D32": 4, "R_D32": 5}


def is_masked(form):
    # "{k0}" is no mask; the measured rows use k1-k7.
    return re.search(r"\{k[1-7]\}", form.asm) is not None


def is_broadcast(form):
    return any("_1to" in k for k in form.kinds) or "{1to" in form.asm


def has_rounding(form):
    parts = form.mnemonic.split("_")[1:]
    return "ER" in parts or "SAE" in parts or "sae}" in form.asm


def gpr_rank(form):
    """(rank of the first sized general-purpose operand, worst rank of all of them): 0 for
    64-bit, higher for narrower; a high-byte register anywhere ranks the form after one
    without."""
    ranks = [_GPR_RANK[k] for k in form.kinds if k in _GPR_RANK]
    return (ranks[0], max(ranks)) if ranks else (0, 0)


def address_rank(form):
    """Rank of a LEA row's address form ("LEA_B_D8 (R64)" -> 0); 0 for every other row."""
    m = re.match(r"^LEA_([A-Z0-9_]+)$", form.mnemonic)
    return _ADDRESS_RANK.get(m.group(1), len(_ADDRESS_RANK)) if m else 0


def measures_its_harness(form):
    """A measured row whose unfused uop count is more than twice its fused count. One fused-domain
    uop holds at most two unfused ones (a micro-fused load or store-address and store-data pair),
    so such a count is more than the instruction: the measurement took in the code that had to run
    around it. A near return is measured through the call that reaches it (RET_NEAR on LRK: 2 fused
    against 22 unfused, 19 store addresses and 9 store data in a form that stores nothing)."""
    fused, unfused = form.uops
    return not form.source and unfused > 2 * fused


def source_rank(form):
    """0 for a measured row, 1 for a published one, 2 for a measured row of its harness."""
    if measures_its_harness(form):
        return 2
    return 1 if form.source else 0


def rank(form):
    # A literal 0 operand is a measurement with a zero immediate or count, which some forms
    # treat specially; a general immediate is the plainer case.
    # A row from the published tables stands only where nothing was measured, or where what was
    # measured is the harness.
    return (source_rank(form), is_masked(form), is_broadcast(form), has_rounding(form), gpr_rank(form),
            address_rank(form), not form.ports, "0" in form.kinds, form.index)


def representative(forms):
    """The form that stands for its iform; forms must not be empty."""
    return min(forms, key=rank)


_TWIN_KINDS = {"M8": ["R8l", "R8", "R8h"], "M16": ["R16"], "M32": ["R32", "XMM"], "M64": ["R64", "XMM", "MM"],
               "M128": ["XMM"], "M256": ["YMM"], "M512": ["ZMM"]}


def twin_candidates(form):
    """Names of the register forms of a memory form, most likely first."""
    out = []
    for i, k in enumerate(form.kinds):
        if k in _TWIN_KINDS:
            subs = _TWIN_KINDS[k]
        elif re.match(r"^M\d+_1to\d+$", k):
            subs = [v for v in form.kinds if v in ("XMM", "YMM", "ZMM")][:1]
        else:
            continue
        for s in subs:
            kinds = list(form.kinds)
            kinds[i] = s
            out.append(f"{form.mnemonic} ({', '.join(kinds)})")
    return out


# A register form measured under its opcode: "ADD_01", "VMOVAPS_28", and the legacy 0F-map moves
# "MOVAPS_0F28", "MOVSD_XMM_0F10".
_OPCODE_VARIANT = re.compile(r"^([A-Z0-9_]+?)_((?:0F)?[0-9A-F]{2})$")


class RegisterTwins:
    """The measured register forms of a model's rows, indexed once, for register_twin.

    A register form measured only in its opcode variants ("ADD_01 (R64, R64)", "ADD_03 (R64,
    R64)", "MOVAPS_0F28 (XMM, XMM)") counts too; the first in file order is taken."""

    def __init__(self, by_name):
        self.by_name = by_name
        # mnemonic without its opcode suffix -> {"ADD (R64, R64)": first variant in file order}
        self.variants = {}
        for f in by_name.values():
            m = _OPCODE_VARIANT.match(f.mnemonic)
            if not m:
                continue
            named = self.variants.setdefault(m.group(1), {})
            key = f"{m.group(1)} ({', '.join(f.kinds)})"
            if key not in named or f.index < named[key].index:
                named[key] = f

    def of(self, form):
        """The measured register form of a memory form, or None."""
        candidates = twin_candidates(form)
        for name in candidates:
            if name in self.by_name:
                return self.by_name[name]
        named = self.variants.get(form.mnemonic, {})
        for name in candidates:
            if name in named:
                return named[name]
        return None


def register_twin(form, by_name):
    """The measured register form of a memory form, or None (see RegisterTwins)."""
    return RegisterTwins(by_name).of(form)
