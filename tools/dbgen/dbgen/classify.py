"""Memory-access kind (Utype), execution domain (ExeStack) and latency of a database row, as
functions of what the decoder says about the form.

The inputs are the decoded facts (iform and iclass names, the operand kinds the iform name
spells, whether the memory operand is read and/or written, the memory operand's width) plus
the model code where the models differ. Facts the decoder cannot give yet (memory actions,
memory width) may be filled from the measurement's uops; see facts_for().
"""
import re
from dataclasses import dataclass, field

from . import MODELS
from . import uops as uopmod

# Models whose vector units run the floating-point logic and blend operations in the integer
# domain.
INT_DOMAIN_FP_LOGIC = ("KTE", "KTX")

# Utype values.
NO_MEMORY, OTHER_LOAD, GPR_LOAD, LOAD128, LOAD256, X87_LOAD, LOAD512 = 0, 1, 2, 3, 4, 5, 6
LOAD_STORE, STORE, STORE128, STORE256, STORE512 = 7, 8, 9, 10, 11
# ExeStack values.
GENERAL, GPR_TO_VECTOR, VECTOR_FP, VECTOR_INT, VECTOR_TO_GPR, SHUFFLE = 0, 1, 2, 3, 4, 5

# Loads whose latency the generic load knobs do not describe: state restores, port input, gathers.
_OTHER_LOAD_CLASSES = {
    "FLDENV", "FRSTOR", "FXRSTOR", "FXRSTOR64", "XRSTOR", "XRSTOR64", "XRSTORS", "XRSTORS64",
    "LDMXCSR", "VLDMXCSR", "IN", "INSB", "INSW", "INSD", "REP_INSB", "REP_INSW", "REP_INSD",
}


@dataclass
class Facts:
    iform: str
    iclass: str
    operands: list = field(default_factory=list)  # operand tokens of the iform name
    mem_read: bool = False
    mem_write: bool = False
    mem_bits: int = 0        # width of the memory operand, 0 when unknown or none
    vector_bits: int = 0     # widest vector register of the form (or its _VLnnn), 0 for none


def operand_tokens(iform, iclass):
    """"ADD_MEMv_GPRv" with iclass ADD -> ["MEMv", "GPRv"]."""
    if iform == iclass or not iform.startswith(iclass + "_"):
        return [] if iform == iclass else iform.split("_")[1:]
    return iform[len(iclass) + 1:].split("_")


_VL = re.compile(r"^VL(128|256|512)$")


def _reg_bits(tok):
    for prefix, bits in (("XMM", 128), ("YMM", 256), ("ZMM", 512)):
        if tok.startswith(prefix):
            return bits
    m = _VL.match(tok)
    return int(m.group(1)) if m else 0


def vector_bits(tokens):
    return max([_reg_bits(t) for t in tokens] + [0])


def is_mem(tok):
    return tok.startswith("MEM")


def has_mem(tokens):
    return any(is_mem(t) for t in tokens)


def is_gpr(tok):
    return tok.startswith("GPR") or tok in ("AL", "AX", "EAX", "RAX", "OrAX", "CL", "DX")


def is_vector(tok):
    return tok.startswith(("XMM", "YMM", "ZMM", "MMX"))


def is_mask(tok):
    return tok.startswith("MASK")


def is_gather(iclass):
    return "GATHER" in iclass


def is_scatter(iclass):
    return "SCATTER" in iclass


def is_x87(facts):
    return facts.iclass.startswith("F") and (
        any(t.startswith(("ST", "X87", "MEMm", "MEMmem")) for t in facts.operands) or not facts.operands)


_MEM_WIDTH = {"MEMb": 8, "MEMw": 16, "MEMd": 32, "MEMq": 64, "MEMdq": 128, "MEMqq": 256,
              "MEMps": 128, "MEMpd": 128, "MEMss": 32, "MEMsd": 64}


def mem_width_from_name(facts):
    """The memory operand's width as the iform name spells it; EVEX element-typed operands
    (MEMf32, MEMu64, ...) take the form's vector length."""
    for t in facts.operands:
        if not is_mem(t):
            continue
        if t in _MEM_WIDTH:
            return _MEM_WIDTH[t]
        if re.match(r"^MEM[fiu](8|16|32|64)$", t) and facts.iform.endswith(("_AVX512", "_AVX512ER", "_AVX512CD", "_AVX512PF")):
            return facts.vector_bits // _narrowing(facts.iclass)
    return 0


_EXTRACT_WIDTH = re.compile(r"^VEXTRACT[FI](32X4|64X2|32X8|64X4)$")
_NARROWING_MOVE = re.compile(r"^VPMOV(US|S)?([DQW])([BWD])$")
_ELEMENT_BITS = {"B": 8, "W": 16, "D": 32, "Q": 64}


def _narrowing(iclass):
    """How many times narrower than the vector the memory operand of an element-typed EVEX form
    is: extracts store a lane, narrowing moves and half-precision conversions store their
    narrower elements."""
    m = _EXTRACT_WIDTH.match(iclass)
    if m:
        return 4 if m.group(1) in ("32X4", "64X2") else 2
    m = _NARROWING_MOVE.match(iclass)
    if m and _ELEMENT_BITS[m.group(2)] > _ELEMENT_BITS[m.group(3)]:
        return _ELEMENT_BITS[m.group(2)] // _ELEMENT_BITS[m.group(3)]
    if iclass == "VCVTPS2PH":
        return 2
    return 1


def utype(facts, model, supported=True):
    """The memory-access kind 0-11."""
    if not supported:
        return OTHER_LOAD
    if facts.iclass in _OTHER_LOAD_CLASSES or is_gather(facts.iclass):
        return OTHER_LOAD
    r, w = facts.mem_read, facts.mem_write
    if r and w:
        return LOAD_STORE
    if w:
        bits = facts.mem_bits
        if bits == 512 and model == "KTX":
            return STORE512
        if bits == 256:
            return STORE256
        # 128-bit and narrower stores share the store knobs.
        return STORE
    if r:
        if is_x87(facts):
            return X87_LOAD
        vb = facts.vector_bits
        if vb == 512 and model == "KTX":
            return LOAD512
        if vb == 256:
            return LOAD256
        if vb == 128 or any(t.startswith("MMX") for t in facts.operands):
            return LOAD128
        return GPR_LOAD
    return NO_MEMORY


_GPR_TO_VECTOR_CLASSES = {"MOVD", "MOVQ", "VMOVD", "VMOVQ"}
_MASK_FROM_GPR_CLASSES = {"KMOVB", "KMOVW", "KMOVD", "KMOVQ"}
_FLAG_RESULT = re.compile(r"^V?(U?COMIS[SD]|PTEST|TESTP[SD]|P?CMP[EI]STR[IM]|KORTEST[BWDQ]|KTEST[BWDQ])$")
_EXTRACT_TO_GPR = re.compile(r"^V?(PEXTR[BWDQ]|EXTRACTPS|PMOVMSKB|MOVMSKP[SD])$")
_SHUFFLE = re.compile(
    r"SHUF|PERM|UNPCK|ALIGN|P[SL][LR]DQ$|INSERT|EXTRACT|BROADCAST|PACK|MOVHLPS|MOVLHPS|MOVDDUP|"
    r"MOVS[HL]DUP|EXPAND|COMPRESS|^V?PMOV[SZ]X|^VPMOV[A-Z]*[BWDQ][BWDQ]$|^V?PINSR")
_FP_LOGIC_OR_BLEND = re.compile(r"^V?(ANDN?P[SD]|ORP[SD]|XORP[SD]|BLENDV?P[SD]|BLENDMP[SD])$")
_FP_CLASS = re.compile(r"(P[SDH]|S[SDH])$|CVT|^V?F(N?M(ADD|SUB)|MADDSUB|MSUBADD)|^V?RCP|^V?RSQRT|"
                       r"^V?ROUND|^V?DP|^V?H(ADD|SUB)|^V?ADDSUB|^VGETEXP|^VGETMANT|^VRNDSCALE|^VREDUCE|"
                       r"^VRANGE|^VFIXUPIMM|^VSCALEF|^VFPCLASS")
_FP_TOKEN = re.compile(r"(ps|pd|ss|sd|f16|f32|f64|bf16)$")


def exe_stack(facts, model, supported=True):
    """The execution domain 0-5."""
    if not supported:
        return GENERAL
    ops = facts.operands
    vec = [t for t in ops if is_vector(t)]
    masks = [t for t in ops if is_mask(t)]
    if not vec and not masks:
        return GENERAL
    regs = [t for t in ops if not is_mem(t) and not t.startswith("IMM")]
    dest = ops[0] if ops else ""
    cls = facts.iclass
    # A general-purpose register moved into a vector, MMX or (on the model with mask registers)
    # mask register.
    if cls in _GPR_TO_VECTOR_CLASSES and is_vector(dest) and any(is_gpr(t) for t in regs[1:]):
        return GPR_TO_VECTOR
    if model == "KTX" and cls in _MASK_FROM_GPR_CLASSES and is_mask(dest) and any(is_gpr(t) for t in regs[1:]):
        return GPR_TO_VECTOR
    # Results that leave the vector unit: into a general-purpose register or the flags.
    if _FLAG_RESULT.match(cls) or _EXTRACT_TO_GPR.match(cls) or (is_gpr(dest) and (vec or masks)):
        return VECTOR_TO_GPR
    if is_gather(cls):
        # Gathers issue through the shuffle unit on the older models, the integer unit on the newer.
        return VECTOR_INT if model in INT_DOMAIN_FP_LOGIC else SHUFFLE
    if _SHUFFLE.search(cls):
        return SHUFFLE
    if model in INT_DOMAIN_FP_LOGIC and _FP_LOGIC_OR_BLEND.match(cls):
        return VECTOR_INT
    if cls.startswith(("P", "VP")) and not _FP_TOKEN.search(ops[0] if ops else ""):
        return VECTOR_INT
    if _FP_CLASS.search(cls) or any(_FP_TOKEN.search(t) for t in vec):
        return VECTOR_FP
    return VECTOR_INT


@dataclass
class ModelFigures:
    """Figures of a model's measured rows that other rows' latencies are read against.

    move_leg: one leg of the round trip between the general-purpose and the vector registers.
    The measurements give MOVD each way only as a bound "<=n", taken through a chain with the
    move back and one cycle subtracted for it; the round trip is n+1 cycles and each move half
    of it (KTE: <=3 each way, round trip 4, 2 a move; WRN: <=1, round trip 2, 1 a move).
    """
    move_leg: int = 1


_GPR_KIND = re.compile(r"^R(8|16|32|64)$")
_VECTOR_KIND = re.compile(r"^(XMM|YMM|ZMM|MM)$")


def model_figures(forms):
    """ModelFigures from a model's measured rows (a list of measurements.Form)."""
    figures = ModelFigures()
    by_name = {f.name: f for f in forms}
    there = by_name.get("MOVD (XMM, R32)")
    back = by_name.get("MOVD (R32, XMM)")
    if there is not None and back is not None and _is_bare_bound(there.latency) \
            and _is_bare_bound(back.latency) and there.latency.high == back.latency.high:
        figures.move_leg = max(1, int(there.latency.high + 1) // 2)
    return figures


def _is_bare_bound(lat):
    return lat is not None and lat.low == lat.high and lat.low_is_bound and lat.high_is_bound


def crosses_register_files(form):
    """A register form between a general-purpose and a vector (or MMX) register: MOVD, MOVMSKPS,
    CVTSD2SI, PMOVMSKB."""
    kinds = form.kinds
    return any(_GPR_KIND.match(k) for k in kinds) and any(_VECTOR_KIND.match(k) for k in kinds)


def latency(form, twin, facts, supported=True, figures=None):
    """The row's latency: the measured figure of the register form (its highest: where the
    range spans the operand pairs, the slowest path to the result), since the simulator adds the
    load latency itself; a load with no register form that does nothing but load, 1, a register
    move's; the middle of the range for divides and square roots, whose range spans operand
    values; 0 for gathers and scatters, whose latency comes from their own tables; the fused uop
    count where nothing was measured (CALL: 2); 0 for other stores, whose data latency the store
    knobs give."""
    if not supported:
        return -1
    if is_gather(facts.iclass) or is_scatter(facts.iclass):
        return 0
    if form.latency is None:
        # Capped like the uop list: WBINVD's measured uop count (hundreds of thousands) would not
        # fit a row's latency.
        return min(form.uops[0], uopmod.MAX_UOPS)
    if facts.mem_write and not facts.mem_read:
        return 0
    src = twin if (twin is not None and facts.mem_read and twin.latency is not None) else form
    if is_divide(facts.iclass) and src.latency.low < src.latency.high:
        return common_divide_latency(src.latency)
    if src is form and facts.mem_read:
        if not facts.mem_write and is_pure_load(form):
            # A load that does nothing else and has no register form (LDDQU, MOVNTDQA, the VEX
            # scalar loads, the 128-bit broadcasts): every figure measured runs through the load,
            # which the simulator adds; what is left is a register move's, as the moves with a twin
            # take it (VMOVAPS_28's [0;1]).
            return PURE_LOAD_LATENCY
        # No register twin: the lowest figure is the one that does not run through the load.
        return int(round(form.latency.lowest()))
    figures = figures or ModelFigures()
    if _is_bare_bound(src.latency) and crosses_register_files(src):
        # Only a bound, measured through a round trip with a move back and one cycle taken off
        # for that move: the move back's own leg comes off instead (CVTSD2SI <=7 on KTE: 6).
        return max(1, int(round(src.latency.high)) + 1 - figures.move_leg)
    if src.latency.high_is_bound and not src.latency.low_is_bound:
        # Only a bound for the slowest pair ("[4;≤7]"): that path crosses from the general-purpose
        # registers, measured through a chain with a move back, and the cross-domain link adds its
        # own cycle; the exact figure is the vector operand's path, the one a loop carries
        # (CVTSI2SD merging into the register it rewrites every iteration).
        return int(round(src.latency.lowest()))
    return int(round(src.latency.highest()))


PURE_LOAD_LATENCY = 1


def is_pure_load(form):
    """Whether every uop of the measured row is a load."""
    u = order_form_uops(form)
    return bool(u) and all(x == uopmod.LOAD for x in u)


_DIVIDE = re.compile(r"^V?(I?DIV|DIVP[SDH]|DIVS[SDH]|SQRTP[SDH]|SQRTS[SDH])$")


def is_divide(iclass):
    """Integer and vector divides and square roots: the forms whose latency depends on the values."""
    return _DIVIDE.match(iclass) is not None


def common_divide_latency(lat):
    """A divide's measured range runs from easy to hard operand values; the middle of it (halves
    rounded up) stands for the values a loop meets, where the top would be the worst case."""
    return int((lat.low + lat.high) / 2 + 0.5)


def facts_for(iform, iclass, form=None, decoded=None):
    """Facts of a decoded form. `decoded` (a tables.Decoded) carries what the decoder reported:
    vector length, what the instruction does with its memory operands and their width. Without
    it (a form not decoded yet) the memory actions come from the measured uops of `form`: a load
    uop means the memory operand is read, a store-data or store-address uop that it is written."""
    ops = operand_tokens(iform, iclass)
    f = Facts(iform=iform, iclass=iclass, operands=ops)
    f.vector_bits = vector_bits(ops)
    if decoded is not None:
        f.vector_bits = max(f.vector_bits, decoded.vector_bits)
        f.mem_read = "r" in decoded.mem_action
        f.mem_write = "w" in decoded.mem_action
        # The decoder gives no width for the element-typed EVEX memory operands; the name does.
        f.mem_bits = decoded.mem_bits or mem_width_from_name(f)
        return f
    if form is not None:
        u = order_form_uops(form)
        f.mem_read = uopmod.has_load(u)
        f.mem_write = uopmod.has_store(u)
    if has_mem(ops) and not (f.mem_read or f.mem_write):
        # A memory operand without load or store uops (prefetches, fences on memory): a read.
        f.mem_read = True
    f.mem_bits = mem_width_from_name(f)
    return f


def form_runs(form):
    """The form's measured uops as runs in issue order (uops.ordered_runs), uncut."""
    fused, unfused = form.uops
    runs = uopmod.ordered_runs(form.ports, fused)
    # Issue slots the ports do not show (fused count above the port count) still cost a uop.
    shown = sum(count for _, count in runs)
    if shown < fused:
        stores = [r for r in runs if r[0] in (uopmod.STORE_ADDRESS, uopmod.STORE_DATA)]
        runs = [r for r in runs if r not in stores] + [(uopmod.ANY_ALU, fused - shown)] + stores
    return runs


def order_form_uops(form):
    return uopmod.cut(form_runs(form))
