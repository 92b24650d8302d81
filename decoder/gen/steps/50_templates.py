"""Instruction templates: the template, operand-template, operand-index, attribute, flag-record and
iform-row tables, and the two capture chains of every template.

Source rows: templates_<space>_<map>.txt (one row per template), operand_markers.tsv, flags.tsv,
xtypes.tsv, width_xtypes.tsv, iform_info_<space>_<map>.tsv, mnemonic_pairs.tsv; the attribute
numbers come from the enumerations step (attributes.tsv). The generator checks the chain rules every
template must satisfy, and the stated global counts over the whole table.
"""
import collections
import glob
import os
import re

from steps import _template_tables
from steps._finders import map_of_file
from steps._template_tables import N_TEMPLATES

ACTIONS = {"rw": "RW", "r": "R", "w": "W", "rcw": "RCW", "cw": "CW", "crw": "CRW", "cr": "CR"}
VIS = {"EXPL": "EXPLICIT", "IMPL": "IMPLICIT", "SUPP": "SUPPRESSED"}

# Segment step the operand chain adds right after a fixed base register (by base row and base
# nonterminal); a template that needs another one writes its own +SEG step.
AUTO_SEGMENT = {("BASE0", "ARDI"): "FINAL_ESEG", ("BASE0", "ARSI"): "FINAL_DSEG",
                ("BASE0", "SRSP"): "FINAL_SSEG0", ("BASE0", "ARBP"): "FINAL_SSEG0",
                ("BASE1", "ARDI"): "FINAL_ESEG1", ("BASE1", "ARSI"): "FINAL_DSEG1",
                ("BASE1", "SRSP"): "FINAL_SSEG1"}

IMM_NTS = {"UIMM8", "SIMM8", "SE_IMM8", "UIMM16", "UIMM32", "UIMMV", "SIMMZ", "UIMM8_1", "ONE",
           "BRDISP8", "BRDISP32", "BRDISPZ"}
VSIB_NTS = {"VMODRM_XMM", "VMODRM_YMM", "UISA_VMODRM_XMM", "UISA_VMODRM_YMM", "UISA_VMODRM_ZMM"}
# Pattern-chain steps that capture a decorator, with the decorator list (_cvt_idx) that prints it.
CHAIN_DECORATORS = {"SAE": 2, "AVX512_ROUND": 4}
# The fields an operand chain's constant steps set: a constant operand row only says the operand is there.
PRESENCE_FIELDS = {"MEM0", "MEM1", "AGEN", "IMM0", "IMM1", "PTR", "RELBR"}
MOFFS_FORMS = {"MOV_AL_MEMb", "MOV_OrAX_MEMv", "MOV_MEMb_AL", "MOV_MEMv_OrAX"}


def rows(path):
    with open(path) as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                yield n, line


class Operand:
    def __init__(self, name, kind, value, action, width, vis, xtype, cvt):
        self.name, self.kind, self.value = name, kind, value
        self.action, self.width, self.vis, self.xtype, self.cvt = action, width, vis, xtype, cvt

    def key(self):
        return (self.name, self.kind, self.value, self.action, self.width, self.vis, self.xtype, self.cvt)


class ChainOnly:
    """A step of the operand chain that no operand row keeps (+FIELD=VALUE in the template row)."""

    def __init__(self, field, kind, value):
        self.field, self.kind, self.value = field, kind, value


class Template:
    pass


def parse_value(text):
    if text.endswith("()4"):
        return "NT_LOOKUP_FN4", text[:-3]
    if text.endswith("()"):
        return "NT_LOOKUP_FN", text[:-2]
    if re.fullmatch(r"\d+", text):
        return "IMM_CONST", int(text)
    return "REG", text


def parse_operand(ctx, where, tok, xtypes, width_xtypes):
    if tok.startswith("+"):
        field, value = tok[1:].split("=", 1)
        kind, v = parse_value(value)
        return ChainOnly(field.lower(), kind, v)
    name, rest = tok.split("=", 1)
    # the value may itself hold ':' only in no case; split the attributes off
    parts = rest.split(":")
    value, attrs = parts[0], parts[1:]
    ctx.check(len(attrs) >= 2, f"{where}: operand {tok} needs VALUE:ACTION:WIDTH")
    kind, v = parse_value(value)
    action = ACTIONS.get(attrs[0].lower())
    ctx.check(action is not None, f"{where}: operand {tok}: unknown action {attrs[0]}")
    width = attrs[1].upper()
    vis, xtype, cvt = "EXPLICIT", None, 0
    for a in attrs[2:]:
        if a in VIS:
            vis = VIS[a]
        elif a.startswith("x="):
            xtype = a[2:]
        elif a.startswith("cvt="):
            cvt = int(a[4:])
        else:
            ctx.check(False, f"{where}: operand {tok}: unknown attribute {a}")
    if xtype is None:
        ctx.check(width in width_xtypes, f"{where}: width {width} has no default element type")
        xtype = width_xtypes[width]
    ctx.check(xtype in xtypes, f"{where}: unknown element type {xtype}")
    return Operand(name, kind, v, action, width, vis, xtype, cvt)


def load_templates(ctx, attrs, flags, xtypes, width_xtypes):
    templates = {}
    for path in sorted(glob.glob(ctx.data("templates_*.txt"))):
        fname = os.path.basename(path)
        space_map = map_of_file(ctx, "templates", fname, "txt")
        last = 0
        for n, line in rows(path):
            where = f"{fname}:{n}"
            cols = line.split("\t")
            ctx.check(len(cols) == 8, f"{where}: expected 8 tab-separated columns, got {len(cols)}")
            idx, iform, cpl, exc, flag, attr, pattern, ops = cols
            t = Template()
            t.where = where
            t.file, t.space_map = fname, space_map
            t.index = int(idx)
            ctx.check(0 < t.index < N_TEMPLATES, f"{where}: template index {idx} out of range")
            ctx.check(t.index not in templates, f"{where}: template {idx} defined twice")
            ctx.check(t.index > last, f"{where}: template {idx} after {last}; a file's rows go in index order")
            last = t.index
            t.iform = iform
            t.cpl = int(cpl)
            ctx.check(t.cpl in (0, 3), f"{where}: privilege level must be 0 or 3")
            t.exc = int(exc)
            t.flag_kind = None
            t.flag_name = None
            if flag != "-":
                if flag.startswith("complex:"):
                    t.flag_kind = "complex"
                    t.flag_name = flag[8:]
                else:
                    t.flag_kind = "simple"
                    t.flag_name = flag
                for nm in t.flag_name.split("/"):
                    ctx.check(nm in flags, f"{where}: unknown flag record {nm}")
            t.attrs = [] if attr == "-" else attr.split(",")
            for a in t.attrs:
                ctx.check(a in attrs, f"{where}: unknown attribute {a}")
            t.pattern = [] if pattern == "-" else pattern.split()
            t.tokens = [parse_operand(ctx, where, tok, xtypes, width_xtypes) for tok in ops.split()] if ops != "-" else []
            t.operands = [o for o in t.tokens if isinstance(o, Operand)]
            templates[t.index] = t
    return templates


def load_markers(ctx, xtypes, width_xtypes):
    """The operand templates of operand_markers.tsv: constants no template names."""
    markers = []
    for n, line in rows(ctx.data("operand_markers.tsv")):
        where = f"operand_markers.tsv:{n}"
        o = parse_operand(ctx, where, line.strip(), xtypes, width_xtypes)
        ctx.check(isinstance(o, Operand) and o.kind == "IMM_CONST" and o.name not in PRESENCE_FIELDS,
                  f"{where}: a marker is a constant of a field no capture step sets")
        ctx.check(all(o.key() != m.key() for m in markers), f"{where}: {line.strip()} listed twice")
        markers.append(o)
    return markers


def operand_chain(ctx, t):
    """The operand chain's steps: one per operand row in order, plus the steps no row keeps."""
    steps = []
    toks = t.tokens
    explicit_segs = {tok.field for tok in toks if isinstance(tok, ChainOnly) and tok.field in ("seg0", "seg1")}
    for i, tok in enumerate(toks):
        if isinstance(tok, ChainOnly):
            steps.append((tok.field, tok.kind, tok.value))
            continue
        steps.append((tok.name.lower(), tok.kind, tok.value))
        if tok.name in ("BASE0", "BASE1"):
            seg = "seg0" if tok.name == "BASE0" else "seg1"
            if seg in explicit_segs:
                continue
            auto = AUTO_SEGMENT.get((tok.name, tok.value))
            ctx.check(auto is not None, f"{t.where}: no default segment for {tok.name} from {tok.value}")
            steps.append((seg, "NT_LOOKUP_FN", auto))
    return tuple(steps)


class Known:
    """The names a template row may use: operand rows, nonterminals (and those the engine
    implements), registers and width codes."""

    def __init__(self, ctx):
        enums = ctx.shared["enums"]
        self.operands = {r["row_name"] for r in ctx.shared["operand_fields"]}
        self.nonterminals = set(enums["nonterminal"][1:-1])
        self.regs = set(enums["reg"][1:-1])
        self.widths = set(enums["operand_width"][:-1])
        with open(os.path.join(ctx.src_dir, "nonterminals.h")) as f:
            self.engine = {n.upper() for n in re.findall(r"void zan_nt_(\w+)\(", f.read())}

    def check_nonterminal(self, ctx, where, name):
        ctx.check(name in self.nonterminals, f"{where}: {name} is not a nonterminal")
        ctx.check(name in self.engine, f"{where}: {name} is not implemented by decoder/src/nonterminals.h")


def check_names(ctx, t, known):
    """Every name of the row, before anything is built from it."""
    where = f"{t.where} ({t.iform})"
    for p in t.pattern:
        known.check_nonterminal(ctx, where, p)
    for o in t.operands:
        ctx.check(o.name in known.operands, f"{where}: {o.name} is not an operand row")
        ctx.check(o.width in known.widths, f"{where}: operand {o.name}: {o.width} is not a width code")
        if o.kind.startswith("NT_"):
            known.check_nonterminal(ctx, where, o.value)
        elif o.kind == "REG":
            ctx.check(o.value in known.regs, f"{where}: operand {o.name}: {o.value} is not a register")
    for field, kind, value in t.ochain:
        if kind.startswith("NT_"):
            known.check_nonterminal(ctx, where, value)
        elif kind == "REG":
            ctx.check(value in known.regs, f"{where}: +{field.upper()}: {value} is not a register")


def check_rules(ctx, t):
    """Chain rules every template satisfies, checked on each template as it stands."""
    where = f"{t.where} ({t.iform})"
    pat = t.pattern
    explicit_mem = any(o.name in ("MEM0", "AGEN") and o.vis == "EXPLICIT" for o in t.operands)
    if t.iform in MOFFS_FORMS:
        ctx.check(pat[:2] == ["MEMDISPV", "OVERRIDE_SEG0"] and "MODRM" not in pat,
                  f"{where}: a moffs form takes MEMDISPV OVERRIDE_SEG0 instead of MODRM")
    elif any(p in VSIB_NTS for p in pat):
        ctx.check("MODRM" not in pat, f"{where}: a vector-index form takes no MODRM")
    else:
        ctx.check(("MODRM" in pat) == explicit_mem,
                  f"{where}: MODRM must be in the pattern chain exactly when there is an explicit memory operand")
    ctx.check(len(pat) <= 4, f"{where}: pattern chains have at most 4 steps")
    for i, p in enumerate(pat):
        if p.startswith("ESIZE_"):
            ctx.check(i + 1 < len(pat) and pat[i + 1].startswith("NELEM_"), f"{where}: {p} must be followed by NELEM_")
        if p.startswith("NELEM_"):
            ctx.check(i > 0 and pat[i - 1].startswith("ESIZE_"), f"{where}: {p} must follow an ESIZE_ step")
    # immediates and branch displacements follow the widths of IMM0, IMM1, RELBR and PTR
    want = []
    for o in t.operands:
        if o.name == "IMM0":
            want.append({"B": {"UIMM8", "SIMM8", "ONE", "SE_IMM8"}, "W": {"UIMM16"}, "D": {"UIMM32"},
                         "Z": {"SIMMZ"}, "V": {"UIMMV"}}.get(o.width, set()))
        elif o.name == "IMM1":
            want.append({"UIMM8_1"})
        elif o.name == "RELBR":
            want.append({"B": {"BRDISP8"}, "D": {"BRDISP32"}, "Z": {"BRDISPZ"}}.get(o.width, set()))
        elif o.name == "PTR":
            want.append({"BRDISPZ"})
    got = [p for p in pat if p in IMM_NTS]
    # SE_IMM8 reads the register in immediate bits 7-4; only with a B IMM0 beside it does it also
    # stand for that immediate
    if "SE_IMM8" in got and not any(o.name == "IMM0" for o in t.operands):
        got.remove("SE_IMM8")
    ctx.check(_imm_match(got, want),
              f"{where}: immediate steps {got} do not follow the immediate operands")
    ctx.check(("ONE" in pat) == ("IMPLICIT_ONE" in t.attrs), f"{where}: IMPLICIT_ONE goes with the ONE step")
    ctx.check(("LOCKABLE" in t.attrs) == ("_LOCK_" in t.iform or t.iform.startswith("XCHG_MEM")),
              f"{where}: LOCKABLE is set exactly on the LOCK forms and the XCHG memory forms")
    ctx.check(("RING0" in t.attrs) == (t.cpl == 0), f"{where}: RING0 goes exactly with privilege level 0")
    # an always-masked form names a mask register that cannot be k0
    ctx.check(("MASKOP" in t.attrs) == any(o.value == "MASKNOT0" for o in t.operands),
              f"{where}: MASKOP goes exactly with a MASKNOT0 operand")
    # a form that names the flags register says what it does to the flags
    ctx.check(t.flag_kind is not None or not any(o.value == "RFLAGS" for o in t.operands),
              f"{where}: an RFLAGS operand needs a flag record")
    ctx.check(t.exc < 50, f"{where}: exception class above 49")
    # rule 5: an element-count step goes with its attribute (4-28 name the NELEM_ steps in order),
    # and the broadcast-aware counts with BROADCAST_ENABLED
    nelem = [p for p in pat if p.startswith("NELEM_")]
    nelem_attrs = [a for a in t.attrs if a.startswith("DISP8_")]
    ctx.check(len(nelem) <= 1 and [n[6:] for n in nelem] == [a[6:] for a in nelem_attrs],
              f"{where}: element-count step {nelem} and attributes {nelem_attrs} disagree")
    ctx.check(("BROADCAST_ENABLED" in t.attrs) == any(n in ("NELEM_FULL", "NELEM_HALF") for n in nelem),
              f"{where}: BROADCAST_ENABLED goes exactly with NELEM_FULL and NELEM_HALF")
    # The formatter prints {sae} and the rounding mode only through a decorator list, and only the
    # first operand's: a template whose chain captures SAE or rounding without one prints as its
    # non-SAE twin.
    want_cvt = [CHAIN_DECORATORS[p] for p in pat if p in CHAIN_DECORATORS]
    got_cvt = [o.cvt for o in t.operands if o.cvt in CHAIN_DECORATORS.values()]
    ctx.check(got_cvt == want_cvt and (not want_cvt or t.operands[0].cvt == want_cvt[0]),
              f"{where}: the first operand must carry decorator list {want_cvt or 'none'} for the chain's "
              f"SAE or rounding step, and no other operand one (got {got_cvt})")
    # SE_IMM8 stands exactly for a register carried in the immediate
    has_se = any(o.kind.startswith("NT_") and o.value in ("XMM_SE", "YMM_SE") for o in t.operands)
    ctx.check(("SE_IMM8" in pat) == has_se, f"{where}: SE_IMM8 goes exactly with an XMM_SE or YMM_SE operand")
    for o in t.operands:
        ctx.check(o.name not in ("SEG0", "SEG1", "INDEX", "SCALE", "BCAST"),
                  f"{where}: {o.name} is never an operand row; write it as a +{o.name} chain step")
        ctx.check(o.kind in ("NT_LOOKUP_FN", "NT_LOOKUP_FN4", "REG", "IMM_CONST"), f"{where}: operand kind {o.kind}")
        # every operand row becomes a capture step; a constant one may only mark an operand present
        ctx.check(o.kind != "IMM_CONST" or (o.name in PRESENCE_FIELDS and o.value == 1),
                  f"{where}: a constant operand row stores 1 into one of {' '.join(sorted(PRESENCE_FIELDS))}, "
                  f"not {o.value} into {o.name}")
    ctx.check(len(t.operands) <= 11, f"{where}: more than 11 operands")


def _imm_match(got, want):
    """Each immediate step matches a distinct immediate operand."""
    if len(got) != len(want):
        return False
    used = [False] * len(want)
    for g in got:
        for i, w in enumerate(want):
            if not used[i] and g in w:
                used[i] = True
                break
        else:
            return False
    return True


def run(ctx):
    attrs = {name: num for num, name in ctx.shared["numbers"]["attribute"] if name not in ("INVALID", "LAST")}
    flags = {}
    for n, line in rows(ctx.data("flags.tsv")):
        num, name, write, actions = line.split("\t")
        # rows added by several hands at once must not silently replace one another
        ctx.check(name not in flags, f"flags.tsv:{n}: flag record {name} defined twice")
        ctx.check(all(int(num) != v[0] for v in flags.values()), f"flags.tsv:{n}: flag record number {num} used twice")
        flags[name] = (int(num), write, actions.split())
    xtypes = {}
    xtype_rows = []
    for _, line in rows(ctx.data("xtypes.tsv")):
        row, name, et, bits = line.split("\t")
        xtypes[name] = int(row)
        xtype_rows.append((int(et), int(bits)))
    ctx.check(len(xtype_rows) == 21, "21 element-type rows")
    width_xtypes = dict(line.split("\t") for _, line in rows(ctx.data("width_xtypes.tsv")))

    templates = load_templates(ctx, attrs, flags, xtypes, width_xtypes)
    markers = load_markers(ctx, xtypes, width_xtypes)
    ctx.shared["templates"] = templates
    per_iform = collections.Counter(t.iform for t in templates.values())
    known = Known(ctx)
    for t in templates.values():
        t.ochain = operand_chain(ctx, t)
        check_names(ctx, t, known)
        check_rules(ctx, t)
        ctx.check(per_iform[t.iform] <= 19, f"{t.where}: more than 19 templates of {t.iform}")
    missing = [i for i in range(1, N_TEMPLATES) if i not in templates]
    ctx.check(not missing, f"{len(missing)} template indices have no row, the first {missing[:8]}")

    _template_tables.emit(ctx, templates, markers, attrs, flags, xtype_rows, xtypes)
    _template_tables.emit_iforms(ctx, rows)
    check_facts(ctx, templates, attrs)


def chain_text(steps):
    parts = []
    for field, kind, value in steps:
        parts.append(f"{field} from {value}" if kind.startswith("NT_") else f"{field} = {value}")
    return "; ".join(parts)


def check_facts(ctx, templates, attrs):
    """Stated facts about single templates hold for every template written so far."""
    numbers = {name: num for name, num in attrs.items()}
    for n, line in rows(ctx.data("template_facts.tsv")):
        idx, iform, kind, value = line.split("\t")
        t = templates.get(int(idx))
        if t is None:
            continue
        where = f"template_facts.tsv:{n}: template {idx}"
        ctx.check(t.iform == iform, f"{where} is {t.iform}, not {iform}")
        if kind == "pattern":
            got = " ".join(t.pattern) or "-"
        elif kind == "operands":
            got = chain_text(t.ochain)
        elif kind == "noperands":
            got = str(len(t.operands))
        elif kind == "flags":
            got = str(t.flag_index) if t.flag_kind == "simple" else "-"
        elif kind == "complex":
            got = str(t.flag_index) if t.flag_kind == "complex" else "-"
        elif kind == "attrs":
            got = " ".join(str(x) for x in sorted(numbers[a] for a in t.attrs))
        elif kind == "exceptions":
            got = str(t.exc)
        elif kind == "same_operand_chain":
            other = templates.get(int(value))
            if other is None:
                continue
            got, value = chain_text(t.ochain), chain_text(other.ochain)
        else:
            ctx.check(False, f"template_facts.tsv:{n}: unknown kind {kind}")
        ctx.check(got == value, f"{where} ({iform}): {kind} is '{got}', stated '{value}'")
