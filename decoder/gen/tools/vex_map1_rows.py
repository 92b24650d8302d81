#!/usr/bin/env python3
"""Writes the VEX 0F map's rows: finders_vex_map1.txt, templates_vex_map1.txt, iform_info_vex1.tsv
and the assembled sweep decoder/tests/data/sweep_vex1.s.

    python3 decoder/gen/tools/vex_map1_rows.py [FREE_INDICES_FILE]

Every finder of the map is described below. A template whose index the finder design states keeps
it; a template already in templates_vex_map1.txt keeps its index; a new one takes the next index of
FREE_INDICES_FILE (lines "a-b" or "a"; indices no other map may take). A finder is written only when
all its templates have an index; the others stay null slots and their sweep lines are marked fail.
Then run decoder/gen/generate.py.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data")
FREE_FILE = sys.argv[1] if len(sys.argv) > 1 else None

# ---------------------------------------------------------------- indices
STATED = {}   # iform -> [indices]
def stated(iform, *idx):
    STATED[iform] = list(idx)
for nm, i in [
    ("KANDW_MASKmskw_MASKmskw_MASKmskw_AVX512", 2662), ("KMOVQ_MASKmskw_GPR64u64_AVX512", 2450),
    ("KMOVQ_MASKmskw_MEMu64_AVX512", 2448), ("KMOVW_MASKmskw_GPR32u32_AVX512", 3689),
    ("KORTESTD_MASKmskw_MASKmskw_AVX512", 3243), ("VADDPD_XMMdq_XMMdq_XMMdq", 3541),
    ("VADDSD_XMMdq_XMMdq_XMMq", 3265), ("VADDSS_XMMdq_XMMdq_MEMd", 3018),
    ("VCMPSS_XMMdq_XMMdq_XMMd_IMMb", 3614), ("VCVTPD2PS_XMMdq_YMMqq", 2246),
    ("VCVTSD2SI_GPR64q_MEMq", 2568), ("VCVTSD2SI_GPR64q_XMMq", 2569),
    ("VCVTSI2SD_XMMdq_XMMdq_GPR64q", 2497), ("VCVTSI2SD_XMMdq_XMMdq_MEMq", 2496),
    ("VCVTSI2SS_XMMdq_XMMdq_GPR64q", 2988), ("VCVTSI2SS_XMMdq_XMMdq_MEMq", 2987),
    ("VCVTSS2SI_GPR64q_MEMd", 2699), ("VCVTSS2SI_GPR64q_XMMd", 2700),
    ("VCVTTPD2DQ_XMMdq_YMMqq", 2268), ("VCVTTSD2SI_GPR64q_MEMq", 3481),
    ("VCVTTSD2SI_GPR64q_XMMq", 3482), ("VCVTTSS2SI_GPR64q_MEMd", 3260),
    ("VCVTTSS2SI_GPR64q_XMMd", 3261), ("VLDDQU_YMMqq_MEMqq", 2999), ("VLDMXCSR_MEMd", 3621),
    ("VMASKMOVDQU_XMMdq_XMMdq", 2314), ("VMOVHLPS_XMMdq_XMMdq_XMMdq", 3636),
    ("VMOVLPS_MEMq_XMMq", 3255), ("VMOVQ_GPR64q_XMMq", 2653), ("VMOVQ_MEMq_XMMq_7E", 2652),
    ("VMOVQ_XMMdq_GPR64q", 2651), ("VMOVQ_XMMdq_MEMq_6E", 2650), ("VMOVQ_XMMdq_MEMq_7E", 2654),
    ("VMOVQ_XMMdq_XMMq_D6", 2657), ("VMOVSS_XMMdq_MEMd", 3337),
    ("VMOVSS_XMMdq_XMMdq_XMMd_10", 3338), ("VMOVUPS_YMMqq_YMMqq_10", 3666),
    ("VPEXTRW_GPR32d_XMMdq_IMMb_C5", 2536), ("VPINSRW_XMMdq_XMMdq_GPR32d_IMMb", 3098),
    ("VPMOVMSKB_GPR32d_YMMqq", 2661), ("VPSLLDQ_YMMqq_YMMqq_IMMb", 2577),
    ("VPSRLW_XMMdq_XMMdq_IMMb", 3314), ("VPSRLW_YMMqq_YMMqq_MEMdq", 3315),
    ("VPSRLW_YMMqq_YMMqq_XMMq", 3316), ("VPUNPCKLBW_XMMdq_XMMdq_XMMdq", 3623),
    ("VPUNPCKLBW_YMMqq_YMMqq_MEMqq", 3624), ("VSQRTSD_XMMdq_XMMdq_MEMq", 3204),
    ("VSTMXCSR_MEMd", 3558), ("VZEROALL", 2514), ("VZEROUPPER", 3483)]:
    stated(nm, i)
# the pairs: (modes 0/1, mode 2 W0)
for nm, a, b in [
    ("VCVTSI2SD_XMMdq_XMMdq_MEMd", 2492, 2494), ("VCVTSI2SD_XMMdq_XMMdq_GPR32d", 2493, 2495),
    ("VCVTSI2SS_XMMdq_XMMdq_MEMd", 2983, 2985), ("VCVTSI2SS_XMMdq_XMMdq_GPR32d", 2984, 2986),
    ("VCVTTSD2SI_GPR32d_MEMq", 3477, 3479), ("VCVTTSD2SI_GPR32d_XMMq", 3478, 3480),
    ("VCVTTSS2SI_GPR32d_MEMd", 3256, 3258), ("VCVTTSS2SI_GPR32d_XMMd", 3257, 3259),
    ("VCVTSD2SI_GPR32d_MEMq", 2564, 2566), ("VCVTSD2SI_GPR32d_XMMq", 2565, 2567),
    ("VCVTSS2SI_GPR32d_MEMd", 2695, 2697), ("VCVTSS2SI_GPR32d_XMMd", 2696, 2698),
    ("VMOVD_XMMdq_MEMd", 2454, 2458), ("VMOVD_XMMdq_GPR32d", 2455, 2459),
    ("VMOVD_MEMd_XMMd", 2456, 2460), ("VMOVD_GPR32d_XMMd", 2457, 2461)]:
    stated(nm, a, b)

def pool(taken):
    free = []
    if FREE_FILE:
        for l in open(FREE_FILE):
            l = l.split("#")[0].split("(")[0].strip()
            if not l:
                continue
            a, b = (map(int, l.split("-")) if "-" in l else (int(l), int(l)))
            free += range(a, b + 1)
    return [i for i in free if i not in taken]


def existing():
    """iform -> index of the templates already written (single-template iforms)."""
    out = {}
    path = os.path.join(OUT, "templates_vex_map1.txt")
    if os.path.exists(path):
        for l in open(path):
            if l[:1].isdigit():
                idx, iform = l.split("\t")[:2]
                out.setdefault(iform, []).append(int(idx))
    return out

# ---------------------------------------------------------------- decision rows
# A finder: (opcode, builder, kind, nkeys, [rules]); a rule: (conds, iform, shape) where shape
# names the operand roles of the template (see OPERANDS below); conds as the finder file writes them.
V1111 = "vexdest3=1 vexdest210_7=1"
FINDERS = []
def finder(op, builder, kind, nkeys, rules):
    FINDERS.append((op, builder, kind, nkeys, rules))

PFX = {"none": 0, "66": 1, "F2": 2, "F3": 3}
def packed(op, rows, builder, kind, nkeys, vvvv, shape, extra=()):
    """rows: (prefix, [mem128, reg128, mem256, reg256]) with None for a missing form."""
    rules = []
    for pfx, forms in rows:
        for (vl, mod3), iform in zip([(0, 0), (0, 1), (1, 0), (1, 1)], forms):
            if iform is None:
                continue
            c = f"vex_prefix={PFX[pfx]} vl={vl} mod3={mod3}"
            if vvvv:
                c += " " + V1111
            rules.append((c, iform, shape))
    rules += list(extra)
    finder(op, builder, kind, nkeys, rules)

def four(iclass, a, b, c, d):
    return [iclass + a, iclass + b, iclass + c, iclass + d]

B_PL = "map_mod3_vexvalid_vex_prefix_vl"
B_VPL = "map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl"
B_MW = "map_mod3_mode_rexw_vexvalid_vex_prefix"
B_MWV = "map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix"
B_V = "map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix"
B_WL = "map_mod3_rexw_vexvalid_vex_prefix_vl"
B_WVL = "map_mod3_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl"
B_MWVL = "map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl"
B_RL = "map_mod3_reg_vexvalid_vex_prefix_vl"
B_77 = "map_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl"
B_AE = "map_mod3_osz_reg_rep_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl"

X4 = ("_XMMdq_MEMdq", "_XMMdq_XMMdq", "_YMMqq_MEMqq", "_YMMqq_YMMqq")
S4 = ("_MEMdq_XMMdq", "_XMMdq_XMMdq", "_MEMqq_YMMqq", "_YMMqq_YMMqq")
T4 = ("_XMMdq_XMMdq_MEMdq", "_XMMdq_XMMdq_XMMdq", "_YMMqq_YMMqq_MEMqq", "_YMMqq_YMMqq_YMMqq")

def scalar_rules(rows):
    """rows: (prefix, mem iform, mem vvvv, reg iform, reg vvvv, shape_mem, shape_reg); any vl."""
    out = []
    for pfx, mi, mv, ri, rv, sm, sr in rows:
        for mod3, iform, v, sh in ((0, mi, mv, sm), (1, ri, rv, sr)):
            if iform is None:
                continue
            c = f"vex_prefix={PFX[pfx]} mod3={mod3}"
            if v == "1111":
                c += " " + V1111
            out.append((c, iform, sh))
    return out

# 10, 11: moves with the scalar moves
packed(0x10, [("none", ["VMOVUPS_XMMdq_MEMdq", "VMOVUPS_XMMdq_XMMdq_10", "VMOVUPS_YMMqq_MEMqq", "VMOVUPS_YMMqq_YMMqq_10"]),
              ("66", ["VMOVUPD_XMMdq_MEMdq", "VMOVUPD_XMMdq_XMMdq_10", "VMOVUPD_YMMqq_MEMqq", "VMOVUPD_YMMqq_YMMqq_10"])],
       B_VPL, "hashed:modmod:7:211:96", 48, True, "load",
       scalar_rules([("F2", "VMOVSD_XMMdq_MEMq", "1111", "VMOVSD_XMMdq_XMMdq_XMMq_10", "any", "load", "3op"),
                     ("F3", "VMOVSS_XMMdq_MEMd", "1111", "VMOVSS_XMMdq_XMMdq_XMMd_10", "any", "load", "3op")]))
packed(0x11, [("none", ["VMOVUPS_MEMdq_XMMdq", "VMOVUPS_XMMdq_XMMdq_11", "VMOVUPS_MEMqq_YMMqq", "VMOVUPS_YMMqq_YMMqq_11"]),
              ("66", ["VMOVUPD_MEMdq_XMMdq", "VMOVUPD_XMMdq_XMMdq_11", "VMOVUPD_MEMqq_YMMqq", "VMOVUPD_YMMqq_YMMqq_11"])],
       B_VPL, "hashed:modmod:7:211:96", 48, True, "store",
       scalar_rules([("F2", "VMOVSD_MEMq_XMMq", "1111", "VMOVSD_XMMdq_XMMdq_XMMq_11", "any", "store", "3op_st"),
                     ("F3", "VMOVSS_MEMd_XMMd", "1111", "VMOVSS_XMMdq_XMMdq_XMMd_11", "any", "store", "3op_st")]))
# 12, 13, 16, 17
packed(0x12, [("F2", ["VMOVDDUP_XMMdq_MEMq", "VMOVDDUP_XMMdq_XMMdq", "VMOVDDUP_YMMqq_MEMqq", "VMOVDDUP_YMMqq_YMMqq"]),
              ("F3", four("VMOVSLDUP", *X4))], B_VPL, "hashed:mod:3:37", 20, True, "load",
       [("vex_prefix=0 vl=0 mod3=0", "VMOVLPS_XMMdq_XMMdq_MEMq", "3op"),
        ("vex_prefix=0 vl=0 mod3=1", "VMOVHLPS_XMMdq_XMMdq_XMMdq", "3op"),
        ("vex_prefix=1 vl=0 mod3=0", "VMOVLPD_XMMdq_XMMdq_MEMq", "3op")])
finder(0x13, B_VPL, "hashed:shift:1", 2,
       [(f"vex_prefix=0 vl=0 mod3=0 {V1111}", "VMOVLPS_MEMq_XMMq", "store"),
        (f"vex_prefix=1 vl=0 mod3=0 {V1111}", "VMOVLPD_MEMq_XMMq", "store")])
packed(0x16, [("F3", four("VMOVSHDUP", *X4))], B_VPL, "hashed:mult:31", 16, True, "load",
       [("vex_prefix=0 vl=0 mod3=0", "VMOVHPS_XMMdq_XMMq_MEMq", "3op"),
        ("vex_prefix=0 vl=0 mod3=1", "VMOVLHPS_XMMdq_XMMq_XMMq", "3op"),
        ("vex_prefix=1 vl=0 mod3=0", "VMOVHPD_XMMdq_XMMq_MEMq", "3op")])
finder(0x17, B_VPL, "hashed:shift:1", 2,
       [(f"vex_prefix=0 vl=0 mod3=0 {V1111}", "VMOVHPS_MEMq_XMMdq", "store"),
        (f"vex_prefix=1 vl=0 mod3=0 {V1111}", "VMOVHPD_MEMq_XMMdq", "store")])
# 14, 15 unpacks
for op, ic in ((0x14, "VUNPCKL"), (0x15, "VUNPCKH")):
    packed(op, [("none", four(ic + "PS", *T4)), ("66", four(ic + "PD", *T4))], B_PL, "hashed:modmask:8:23:7", 8, False, "3op")
# 28, 29
packed(0x28, [("none", ["VMOVAPS_XMMdq_MEMdq", "VMOVAPS_XMMdq_XMMdq_28", "VMOVAPS_YMMqq_MEMqq", "VMOVAPS_YMMqq_YMMqq_28"]),
              ("66", ["VMOVAPD_XMMdq_MEMdq", "VMOVAPD_XMMdq_XMMdq_28", "VMOVAPD_YMMqq_MEMqq", "VMOVAPD_YMMqq_YMMqq_28"])],
       B_VPL, "hashed:mult:15", 8, True, "load")
packed(0x29, [("none", ["VMOVAPS_MEMdq_XMMdq", "VMOVAPS_XMMdq_XMMdq_29", "VMOVAPS_MEMqq_YMMqq", "VMOVAPS_YMMqq_YMMqq_29"]),
              ("66", ["VMOVAPD_MEMdq_XMMdq", "VMOVAPD_XMMdq_XMMdq_29", "VMOVAPD_MEMqq_YMMqq", "VMOVAPD_YMMqq_YMMqq_29"])],
       B_VPL, "hashed:mult:15", 8, True, "store")
# 2A, 2C, 2D: the pairs
def gpr_pairs(op, builder, kind, rows, vvvv):
    rules = []
    for pfx, m32, r32, m64, r64, shape in rows:
        for mod3, i32, i64 in ((0, m32, m64), (1, r32, r64)):
            base = f"vex_prefix={PFX[pfx]} mod3={mod3}" + (" " + V1111 if vvvv else "")
            rules.append((base + " mode=0,1", i32, shape, 0))
            rules.append((base + " mode=2 rexw=0", i32, shape, 1))
            rules.append((base + " mode=2 rexw=1", i64, shape, 0))
    finder(op, builder, kind, 24, rules)
gpr_pairs(0x2A, B_MW, "hashed:modmod:21:79:24",
          [("F2", "VCVTSI2SD_XMMdq_XMMdq_MEMd", "VCVTSI2SD_XMMdq_XMMdq_GPR32d", "VCVTSI2SD_XMMdq_XMMdq_MEMq", "VCVTSI2SD_XMMdq_XMMdq_GPR64q", "3op"),
           ("F3", "VCVTSI2SS_XMMdq_XMMdq_MEMd", "VCVTSI2SS_XMMdq_XMMdq_GPR32d", "VCVTSI2SS_XMMdq_XMMdq_MEMq", "VCVTSI2SS_XMMdq_XMMdq_GPR64q", "3op")], False)
gpr_pairs(0x2C, B_MWV, "hashed:mod:3:31",
          [("F2", "VCVTTSD2SI_GPR32d_MEMq", "VCVTTSD2SI_GPR32d_XMMq", "VCVTTSD2SI_GPR64q_MEMq", "VCVTTSD2SI_GPR64q_XMMq", "load"),
           ("F3", "VCVTTSS2SI_GPR32d_MEMd", "VCVTTSS2SI_GPR32d_XMMd", "VCVTTSS2SI_GPR64q_MEMd", "VCVTTSS2SI_GPR64q_XMMd", "load")], True)
gpr_pairs(0x2D, B_MWV, "hashed:mod:3:31",
          [("F2", "VCVTSD2SI_GPR32d_MEMq", "VCVTSD2SI_GPR32d_XMMq", "VCVTSD2SI_GPR64q_MEMq", "VCVTSD2SI_GPR64q_XMMq", "load"),
           ("F3", "VCVTSS2SI_GPR32d_MEMd", "VCVTSS2SI_GPR32d_XMMd", "VCVTSS2SI_GPR64q_MEMd", "VCVTSS2SI_GPR64q_XMMd", "load")], True)
packed(0x2B, [("none", ["VMOVNTPS_MEMdq_XMMdq", None, "VMOVNTPS_MEMqq_YMMqq", None]),
              ("66", ["VMOVNTPD_MEMdq_XMMdq", None, "VMOVNTPD_MEMqq_YMMqq", None])], B_VPL, "hashed:shift:2", 4, True, "store")
finder(0x2E, B_V, "hashed:modmask:4:11:3", 4, scalar_rules(
    [("none", "VUCOMISS_XMMdq_MEMd", "1111", "VUCOMISS_XMMdq_XMMd", "1111", "cmp", "cmp"),
     ("66", "VUCOMISD_XMMdq_MEMq", "1111", "VUCOMISD_XMMdq_XMMq", "1111", "cmp", "cmp")]))
finder(0x2F, B_V, "hashed:modmask:4:11:3", 4, scalar_rules(
    [("none", "VCOMISS_XMMd_MEMd", "1111", "VCOMISS_XMMd_XMMd", "1111", "cmp", "cmp"),
     ("66", "VCOMISD_XMMq_MEMq", "1111", "VCOMISD_XMMq_XMMq", "1111", "cmp", "cmp")]))
# mask-register operations
def kops(op, vl, vvvv, names, kind, nkeys, shape):
    rules = []
    for (pfx, w), nm in zip([(0, 0), (0, 1), (1, 0), (1, 1)], names):
        if nm is None:
            continue
        rules.append((f"vex_prefix={pfx} rexw={w} vl={vl} mod3=1" + (" " + V1111 if vvvv else ""), nm, shape))
    finder(op, B_WVL if vvvv else B_WL, kind, nkeys, rules)
def k3(ic):
    return [f"K{ic}{s}_MASKmskw_MASKmskw_MASKmskw_AVX512" for s in "WQBD"]
for op, ic in ((0x41, "AND"), (0x42, "ANDN"), (0x45, "OR"), (0x46, "XNOR"), (0x47, "XOR"), (0x4A, "ADD")):
    kops(op, 1, False, k3(ic), "hashed:mult:5", 4, "k3")
kops(0x44, 0, True, [f"KNOT{s}_MASKmskw_MASKmskw_AVX512" for s in "WQBD"], "hashed:mult:7", 4, "load")
kops(0x4B, 1, False, ["KUNPCKWD_MASKmskw_MASKmskw_MASKmskw_AVX512", "KUNPCKDQ_MASKmskw_MASKmskw_MASKmskw_AVX512",
                      "KUNPCKBW_MASKmskw_MASKmskw_MASKmskw_AVX512", None], "hashed:mult:3", 3, "k3")
# 50
packed(0x50, [("none", [None, "VMOVMSKPS_GPR32d_XMMdq", None, "VMOVMSKPS_GPR32d_YMMqq"]),
              ("66", [None, "VMOVMSKPD_GPR32d_XMMdq", None, "VMOVMSKPD_GPR32d_YMMqq"])], B_VPL, "hashed:mult:6", 4, True, "load")
# 51-53 with scalar forms (vvvv any)
packed(0x51, [("none", four("VSQRTPS", *X4)), ("66", four("VSQRTPD", *X4))], B_VPL, "hashed:modmod:27:181:144", 72, True, "load",
       scalar_rules([("F2", "VSQRTSD_XMMdq_XMMdq_MEMq", "any", "VSQRTSD_XMMdq_XMMdq_XMMq", "any", "3op", "3op"),
                     ("F3", "VSQRTSS_XMMdq_XMMdq_MEMd", "any", "VSQRTSS_XMMdq_XMMdq_XMMd", "any", "3op", "3op")]))
packed(0x52, [("none", four("VRSQRTPS", *X4))], B_VPL, "hashed:mod:3:61", 36, True, "load",
       scalar_rules([("F3", "VRSQRTSS_XMMdq_XMMdq_MEMd", "any", "VRSQRTSS_XMMdq_XMMdq_XMMd", "any", "3op", "3op")]))
packed(0x53, [("none", four("VRCPPS", *X4))], B_VPL, "hashed:mod:3:61", 36, True, "load",
       scalar_rules([("F3", "VRCPSS_XMMdq_XMMdq_MEMd", "any", "VRCPSS_XMMdq_XMMdq_XMMd", "any", "3op", "3op")]))
for op, ic in ((0x54, "VAND"), (0x55, "VANDN"), (0x56, "VOR"), (0x57, "VXOR")):
    packed(op, [("none", four(ic + "PS", *T4)), ("66", four(ic + "PD", *T4))], B_PL, "hashed:modmask:8:23:7", 8, False, "3op")
for op, ic in ((0x58, "VADD"), (0x59, "VMUL"), (0x5C, "VSUB"), (0x5D, "VMIN"), (0x5E, "VDIV"), (0x5F, "VMAX")):
    packed(op, [("none", four(ic + "PS", *T4)), ("66", four(ic + "PD", *T4))], B_PL, "hashed:mult:44", 24, False, "3op",
           scalar_rules([("F2", ic + "SD_XMMdq_XMMdq_MEMq", "nk", ic + "SD_XMMdq_XMMdq_XMMq", "nk", "3op", "3op"),
                         ("F3", ic + "SS_XMMdq_XMMdq_MEMd", "nk", ic + "SS_XMMdq_XMMdq_XMMd", "nk", "3op", "3op")]))
packed(0x5A, [("none", ["VCVTPS2PD_XMMdq_MEMq", "VCVTPS2PD_XMMdq_XMMq", "VCVTPS2PD_YMMqq_MEMdq", "VCVTPS2PD_YMMqq_XMMdq"]),
              ("66", ["VCVTPD2PS_XMMdq_MEMdq", "VCVTPD2PS_XMMdq_XMMdq", "VCVTPD2PS_XMMdq_MEMqq", "VCVTPD2PS_XMMdq_YMMqq"])],
       B_VPL, "hashed:modmod:27:181:144", 72, True, "load",
       scalar_rules([("F2", "VCVTSD2SS_XMMdq_XMMdq_MEMq", "any", "VCVTSD2SS_XMMdq_XMMdq_XMMq", "any", "3op", "3op"),
                     ("F3", "VCVTSS2SD_XMMdq_XMMdq_MEMd", "any", "VCVTSS2SD_XMMdq_XMMdq_XMMd", "any", "3op", "3op")]))
packed(0x5B, [("none", four("VCVTDQ2PS", *X4)), ("66", four("VCVTPS2DQ", *X4)), ("F3", four("VCVTTPS2DQ", *X4))],
       B_VPL, "hashed:modmod:23:67:12", 12, True, "load")

# ---- 60-FF
INT_OPS = {0x60: "VPUNPCKLBW", 0x61: "VPUNPCKLWD", 0x62: "VPUNPCKLDQ", 0x63: "VPACKSSWB", 0x64: "VPCMPGTB",
           0x65: "VPCMPGTW", 0x66: "VPCMPGTD", 0x67: "VPACKUSWB", 0x68: "VPUNPCKHBW", 0x69: "VPUNPCKHWD",
           0x6A: "VPUNPCKHDQ", 0x6B: "VPACKSSDW", 0x6C: "VPUNPCKLQDQ", 0x6D: "VPUNPCKHQDQ", 0x74: "VPCMPEQB",
           0x75: "VPCMPEQW", 0x76: "VPCMPEQD", 0xD4: "VPADDQ", 0xD5: "VPMULLW", 0xD8: "VPSUBUSB",
           0xD9: "VPSUBUSW", 0xDA: "VPMINUB", 0xDB: "VPAND", 0xDC: "VPADDUSB", 0xDD: "VPADDUSW", 0xDE: "VPMAXUB",
           0xDF: "VPANDN", 0xE0: "VPAVGB", 0xE3: "VPAVGW", 0xE4: "VPMULHUW", 0xE5: "VPMULHW", 0xE8: "VPSUBSB",
           0xE9: "VPSUBSW", 0xEA: "VPMINSW", 0xEB: "VPOR", 0xEC: "VPADDSB", 0xED: "VPADDSW", 0xEE: "VPMAXSW",
           0xEF: "VPXOR", 0xF4: "VPMULUDQ", 0xF5: "VPMADDWD", 0xF6: "VPSADBW", 0xF8: "VPSUBB", 0xF9: "VPSUBW",
           0xFA: "VPSUBD", 0xFB: "VPSUBQ", 0xFC: "VPADDB", 0xFD: "VPADDW", 0xFE: "VPADDD"}
SHIFT_OPS = {0xD1: "VPSRLW", 0xD2: "VPSRLD", 0xD3: "VPSRLQ", 0xE1: "VPSRAW", 0xE2: "VPSRAD", 0xF1: "VPSLLW",
             0xF2: "VPSLLD", 0xF3: "VPSLLQ"}
for op, ic in INT_OPS.items():
    packed(op, [("66", four(ic, *T4))], B_PL, "hashed:modmask:9:11:3", 4, False, "3op")
for op, ic in SHIFT_OPS.items():
    packed(op, [("66", four(ic, "_XMMdq_XMMdq_MEMdq", "_XMMdq_XMMdq_XMMdq", "_YMMqq_YMMqq_MEMdq", "_YMMqq_YMMqq_XMMq"))],
           B_PL, "hashed:modmask:9:11:3", 4, False, "3op")
# 6E, 7E
def movd(op, m32, r32, m64, r64, shape, extra_rules, kind, nkeys):
    rules = []
    for mod3, i32, i64 in ((0, m32, m64), (1, r32, r64)):
        base = f"vex_prefix=1 vl=0 mod3={mod3} {V1111}"
        rules.append((base + " mode=0,1", i32, shape, 0))
        rules.append((base + " mode=2 rexw=0", i32, shape, 1))
        rules.append((base + " mode=2 rexw=1", i64, shape, 0))
    finder(op, B_MWVL, kind, nkeys, rules + extra_rules)
movd(0x6E, "VMOVD_XMMdq_MEMd", "VMOVD_XMMdq_GPR32d", "VMOVQ_XMMdq_MEMq_6E", "VMOVQ_XMMdq_GPR64q", "load", [],
     "hashed:modmod:15:17:12", 12)
movd(0x7E, "VMOVD_MEMd_XMMd", "VMOVD_GPR32d_XMMd", "VMOVQ_MEMq_XMMq_7E", "VMOVQ_GPR64q_XMMq", "store",
     [(f"vex_prefix=3 vl=0 mod3=0 {V1111}", "VMOVQ_XMMdq_MEMq_7E", "load"),
      (f"vex_prefix=3 vl=0 mod3=1 {V1111}", "VMOVQ_XMMdq_XMMq_7E", "load")], "hashed:modmod:11:653:24", 24)
packed(0x6F, [("66", ["VMOVDQA_XMMdq_MEMdq", "VMOVDQA_XMMdq_XMMdq_6F", "VMOVDQA_YMMqq_MEMqq", "VMOVDQA_YMMqq_YMMqq_6F"]),
              ("F3", ["VMOVDQU_XMMdq_MEMdq", "VMOVDQU_XMMdq_XMMdq_6F", "VMOVDQU_YMMqq_MEMqq", "VMOVDQU_YMMqq_YMMqq_6F"])],
       B_VPL, "hashed:shift:3", 8, True, "load")
packed(0x7F, [("66", ["VMOVDQA_MEMdq_XMMdq", "VMOVDQA_XMMdq_XMMdq_7F", "VMOVDQA_MEMqq_YMMqq", "VMOVDQA_YMMqq_YMMqq_7F"]),
              ("F3", ["VMOVDQU_MEMdq_XMMdq", "VMOVDQU_XMMdq_XMMdq_7F", "VMOVDQU_MEMqq_YMMqq", "VMOVDQU_YMMqq_YMMqq_7F"])],
       B_VPL, "hashed:shift:3", 8, True, "store")
I4 = ("_XMMdq_MEMdq_IMMb", "_XMMdq_XMMdq_IMMb", "_YMMqq_MEMqq_IMMb", "_YMMqq_YMMqq_IMMb")
packed(0x70, [("66", four("VPSHUFD", *I4)), ("F2", four("VPSHUFLW", *I4)), ("F3", four("VPSHUFHW", *I4))],
       B_VPL, "hashed:mult:15", 12, True, "loadi")
def shimm(op, regs, kind, nkeys):
    rules = []
    for reg, ic in regs:
        rules.append((f"vex_prefix=1 mod3=1 reg={reg} vl=0", ic + "_XMMdq_XMMdq_IMMb", "shimm"))
        rules.append((f"vex_prefix=1 mod3=1 reg={reg} vl=1", ic + "_YMMqq_YMMqq_IMMb", "shimm"))
    finder(op, B_RL, kind, nkeys, rules)
shimm(0x71, [(2, "VPSRLW"), (4, "VPSRAW"), (6, "VPSLLW")], "hashed:modmod:10:11:6", 6)
shimm(0x72, [(2, "VPSRLD"), (4, "VPSRAD"), (6, "VPSLLD")], "hashed:modmod:10:11:6", 6)
shimm(0x73, [(2, "VPSRLQ"), (3, "VPSRLDQ"), (6, "VPSLLQ"), (7, "VPSLLDQ")], "hashed:modmask:3:19:7", 8)
finder(0x77, B_77, "hashed:mult:3", 2, [(f"vex_prefix=0 vl=0 {V1111}", "VZEROUPPER", "none"),
                                       (f"vex_prefix=0 vl=1 {V1111}", "VZEROALL", "none")])
packed(0x7C, [("66", four("VHADDPD", *T4)), ("F2", four("VHADDPS", *T4))], B_PL, "hashed:modmask:4:23:7", 8, False, "3op")
packed(0x7D, [("66", four("VHSUBPD", *T4)), ("F2", four("VHSUBPS", *T4))], B_PL, "hashed:modmask:4:23:7", 8, False, "3op")
# 90-93, 98, 99
def kmov(op, rows, builder, kind, nkeys):
    rules = []
    for pfx, w, mode, mem, reg, shm, shr in rows:
        for mod3, nm, sh in ((0, mem, shm), (1, reg, shr)):
            if nm is None:
                continue
            c = f"vex_prefix={pfx} rexw={w} vl=0 mod3={mod3} {V1111}"
            if mode is not None:
                c += f" mode={mode}"
            rules.append((c, nm, sh))
    finder(op, builder, kind, nkeys, rules)
kmov(0x90, [(0, 0, None, "KMOVW_MASKmskw_MEMu16_AVX512", "KMOVW_MASKmskw_MASKu16_AVX512", "load", "load"),
            (0, 1, None, "KMOVQ_MASKmskw_MEMu64_AVX512", "KMOVQ_MASKmskw_MASKu64_AVX512", "load", "load"),
            (1, 0, None, "KMOVB_MASKmskw_MEMu8_AVX512", "KMOVB_MASKmskw_MASKu8_AVX512", "load", "load"),
            (1, 1, None, "KMOVD_MASKmskw_MEMu32_AVX512", "KMOVD_MASKmskw_MASKu32_AVX512", "load", "load")],
     B_WVL, "hashed:mult:15", 8)
kmov(0x91, [(0, 0, None, "KMOVW_MEMu16_MASKmskw_AVX512", None, "store", None),
            (0, 1, None, "KMOVQ_MEMu64_MASKmskw_AVX512", None, "store", None),
            (1, 0, None, "KMOVB_MEMu8_MASKmskw_AVX512", None, "store", None),
            (1, 1, None, "KMOVD_MEMu32_MASKmskw_AVX512", None, "store", None)], B_WVL, "hashed:shift:3", 4)
kmov(0x92, [(0, 0, "0-2", None, "KMOVW_MASKmskw_GPR32u32_AVX512", None, "load"),
            (1, 0, "0-2", None, "KMOVB_MASKmskw_GPR32u32_AVX512", None, "load"),
            (2, 0, "0-2", None, "KMOVD_MASKmskw_GPR32u32_AVX512", None, "load"),
            (2, 1, "2", None, "KMOVQ_MASKmskw_GPR64u64_AVX512", None, "load")], B_MWVL, "hashed:modmod:17:59:10", 10)
kmov(0x93, [(0, 0, "0-2", None, "KMOVW_GPR32u32_MASKmskw_AVX512", None, "load"),
            (1, 0, "0-2", None, "KMOVB_GPR32u32_MASKmskw_AVX512", None, "load"),
            (2, 0, "0-2", None, "KMOVD_GPR32u32_MASKmskw_AVX512", None, "load"),
            (2, 1, "2", None, "KMOVQ_GPR64u64_MASKmskw_AVX512", None, "load")], B_MWVL, "hashed:modmod:17:59:10", 10)
kops(0x98, 0, True, [f"KORTEST{s}_MASKmskw_MASKmskw_AVX512" for s in "WQBD"], "hashed:mult:7", 4, "ktest")
kops(0x99, 0, True, [f"KTEST{s}_MASKmskw_MASKmskw_AVX512" for s in "WQBD"], "hashed:mult:7", 4, "ktest")
finder(0xAE, B_AE, "hashed:shift:1", 2,
       [(f"vex_prefix=0 mod3=0 reg=2 vl=0 osz=0 rep=0 {V1111}", "VLDMXCSR_MEMd", "ldmxcsr"),
        (f"vex_prefix=0 mod3=0 reg=3 vl=0 osz=0 rep=0 {V1111}", "VSTMXCSR_MEMd", "stmxcsr")])
C4X = ("_XMMdq_XMMdq_MEMdq_IMMb", "_XMMdq_XMMdq_XMMdq_IMMb", "_YMMqq_YMMqq_MEMqq_IMMb", "_YMMqq_YMMqq_YMMqq_IMMb")
packed(0xC2, [("none", four("VCMPPS", *C4X)), ("66", four("VCMPPD", *C4X))], B_PL, "hashed:mult:44", 24, False, "3opi",
       scalar_rules([("F2", "VCMPSD_XMMdq_XMMdq_MEMq_IMMb", "nk", "VCMPSD_XMMdq_XMMdq_XMMq_IMMb", "nk", "3opi", "3opi"),
                     ("F3", "VCMPSS_XMMdq_XMMdq_MEMd_IMMb", "nk", "VCMPSS_XMMdq_XMMdq_XMMd_IMMb", "nk", "3opi", "3opi")]))
finder(0xC4, B_PL, "hashed:modmask:4:3:1", 2, [("vex_prefix=1 vl=0 mod3=0", "VPINSRW_XMMdq_XMMdq_MEMw_IMMb", "3opi"),
                                               ("vex_prefix=1 vl=0 mod3=1", "VPINSRW_XMMdq_XMMdq_GPR32d_IMMb", "3opi")])
finder(0xC5, B_VPL, "direct:1265-1265", 1, [(f"vex_prefix=1 vl=0 mod3=1 {V1111}", "VPEXTRW_GPR32d_XMMdq_IMMb_C5", "loadi")])
packed(0xC6, [("none", four("VSHUFPS", *C4X)), ("66", four("VSHUFPD", *C4X))], B_PL, "hashed:modmask:8:23:7", 8, False, "3opi")
packed(0xD0, [("66", four("VADDSUBPD", *T4)), ("F2", four("VADDSUBPS", *T4))], B_PL, "hashed:modmask:4:23:7", 8, False, "3op")
finder(0xD6, B_VPL, "hashed:modmask:4:3:1", 2, [(f"vex_prefix=1 vl=0 mod3=0 {V1111}", "VMOVQ_MEMq_XMMq_D6", "store"),
                                                (f"vex_prefix=1 vl=0 mod3=1 {V1111}", "VMOVQ_XMMdq_XMMq_D6", "store")])
packed(0xD7, [("66", [None, "VPMOVMSKB_GPR32d_XMMdq", None, "VPMOVMSKB_GPR32d_YMMqq"])], B_VPL, "hashed:shift:1", 2, True, "load")
packed(0xE6, [("66", ["VCVTTPD2DQ_XMMdq_MEMdq", "VCVTTPD2DQ_XMMdq_XMMdq", "VCVTTPD2DQ_XMMdq_MEMqq", "VCVTTPD2DQ_XMMdq_YMMqq"]),
              ("F2", ["VCVTPD2DQ_XMMdq_MEMdq", "VCVTPD2DQ_XMMdq_XMMdq", "VCVTPD2DQ_XMMdq_MEMqq", "VCVTPD2DQ_XMMdq_YMMqq"]),
              ("F3", ["VCVTDQ2PD_XMMdq_MEMq", "VCVTDQ2PD_XMMdq_XMMq", "VCVTDQ2PD_YMMqq_MEMdq", "VCVTDQ2PD_YMMqq_XMMdq"])],
       B_VPL, "hashed:mult:15", 12, True, "load")
packed(0xE7, [("66", ["VMOVNTDQ_MEMdq_XMMdq", None, "VMOVNTDQ_MEMqq_YMMqq", None])], B_VPL, "hashed:shift:1", 2, True, "store")
packed(0xF0, [("F2", ["VLDDQU_XMMdq_MEMdq", None, "VLDDQU_YMMqq_MEMqq", None])], B_VPL, "hashed:shift:1", 2, True, "load")
finder(0xF7, B_VPL, "direct:1265-1265", 1, [(f"vex_prefix=1 vl=0 mod3=1 {V1111}", "VMASKMOVDQU_XMMdq_XMMdq", "maskmov")])

# ---------------------------------------------------------------- operands
ELEM = {}
def elem(t, *ics):
    for ic in ics:
        ELEM[ic] = t
elem("f32", "VMOVUPS", "VMOVAPS", "VMOVSS", "VMOVSLDUP", "VMOVSHDUP", "VMOVLPS", "VMOVHPS", "VMOVHLPS", "VMOVLHPS",
     "VUNPCKLPS", "VUNPCKHPS", "VMOVNTPS", "VUCOMISS", "VCOMISS", "VMOVMSKPS", "VSQRTPS", "VSQRTSS", "VRSQRTPS",
     "VRSQRTSS", "VRCPPS", "VRCPSS", "VHADDPS", "VHSUBPS", "VCMPPS", "VCMPSS", "VSHUFPS", "VADDSUBPS")
elem("f64", "VMOVUPD", "VMOVAPD", "VMOVSD", "VMOVDDUP", "VMOVLPD", "VMOVHPD", "VUNPCKLPD", "VUNPCKHPD", "VMOVNTPD",
     "VUCOMISD", "VCOMISD", "VMOVMSKPD", "VSQRTPD", "VSQRTSD", "VHADDPD", "VHSUBPD", "VCMPPD", "VCMPSD", "VSHUFPD",
     "VADDSUBPD")
for ic in ("VAND", "VANDN", "VOR", "VXOR", "VADD", "VMUL", "VSUB", "VMIN", "VDIV", "VMAX"):
    elem("f32", ic + "PS", ic + "SS")
    elem("f64", ic + "PD", ic + "SD")
elem("i8", "VPCMPGTB", "VPCMPEQB", "VPADDB", "VPSUBB", "VPADDSB", "VPSUBSB", "VPACKSSWB")
elem("u8", "VPUNPCKLBW", "VPUNPCKHBW", "VPSUBUSB", "VPADDUSB", "VPMINUB", "VPMAXUB", "VPAVGB", "VPSADBW", "VPMOVMSKB",
     "VPACKUSWB")
elem("i16", "VPUNPCKLWD", "VPUNPCKHWD", "VPCMPGTW", "VPCMPEQW", "VPMULLW", "VPMULHW", "VPSUBSW", "VPADDSW", "VPMINSW",
     "VPMAXSW", "VPADDW", "VPSUBW", "VPMADDWD", "VPACKSSDW", "VPSRAW", "VPSHUFLW", "VPSHUFHW")
elem("u16", "VPSUBUSW", "VPADDUSW", "VPAVGW", "VPMULHUW", "VPSRLW", "VPSLLW", "VPINSRW", "VPEXTRW")
elem("i32", "VPUNPCKLDQ", "VPUNPCKHDQ", "VPCMPGTD", "VPCMPEQD", "VPADDD", "VPSUBD", "VPSRAD", "VPSHUFD", "VMOVD")
elem("u32", "VPSRLD", "VPSLLD", "VPMULUDQ")
elem("i64", "VPUNPCKLQDQ", "VPUNPCKHQDQ", "VPADDQ", "VPSUBQ", "VMOVQ")
elem("u64", "VPSRLQ", "VPSLLQ")
elem("u128", "VPAND", "VPANDN", "VPOR", "VPXOR", "VMOVDQA", "VMOVDQU", "VMOVNTDQ", "VLDDQU", "VPSRLDQ", "VPSLLDQ",
     "VMASKMOVDQU")
# conversions: element type of the destination, then of the source
CVT = {"VCVTDQ2PS": ("f32", "i32"), "VCVTPS2DQ": ("i32", "f32"), "VCVTTPS2DQ": ("i32", "f32"),
       "VCVTPS2PD": ("f64", "f32"), "VCVTPD2PS": ("f32", "f64"), "VCVTSD2SS": ("f32", "f64"),
       "VCVTSS2SD": ("f64", "f32"), "VCVTTPD2DQ": ("i32", "f64"), "VCVTPD2DQ": ("i32", "f64"),
       "VCVTDQ2PD": ("f64", "i32"), "VCVTSI2SD": ("f64", "int"), "VCVTSI2SS": ("f32", "int"),
       "VCVTSD2SI": ("int", "f64"), "VCVTTSD2SI": ("int", "f64"), "VCVTSS2SI": ("int", "f32"),
       "VCVTTSS2SI": ("int", "f32")}

TOKEN = re.compile(r"(XMM|YMM|MEM|GPR32|GPR64|IMM|MASK)([a-z0-9]+)$")
WIDTH = {"dq": "dq", "qq": "qq", "q": "q", "d": "d", "w": "w", "b": "b", "mskw": "mskw",
         "u8": "b", "u16": "w", "u32": "d", "u64": "q"}

def tokens(iform):
    parts = iform.split("_")
    ic = parts[0]
    toks = []
    for p in parts[1:]:
        m = TOKEN.match(p)
        if m:
            toks.append((m.group(1), m.group(2)))
    return ic, toks

def xtype(ic, kind, suffix, pos):
    if suffix in ("u8", "u16", "u32", "u64"):
        return suffix
    if kind == "MASK":
        return "u64" if suffix == "mskw" else suffix
    if kind in ("GPR32", "GPR64"):
        if ic in CVT:
            return "i32" if kind == "GPR32" else "i64"
        return "u32" if kind == "GPR32" else "u64"
    if kind == "IMM":
        return "u8"
    if ic in CVT:
        t = CVT[ic][0 if pos == 0 else 1]
        if t == "int":
            return "i32" if suffix == "d" else "i64"
        return t
    return ELEM.get(ic, "u128" if suffix in ("dq",) else "u256" if suffix == "qq" else "u64")

ROLES = {  # shape -> register roles in iform order; M marks where a memory operand may stand
    "load": ["R", "B"], "store": ["B", "R"], "3op": ["R", "N", "B"], "3op_st": ["B", "N", "R"],
    "3opi": ["R", "N", "B", "I"], "loadi": ["R", "B", "I"], "shimm": ["N", "B", "I"], "cmp": ["R", "B"],
    "k3": ["R", "N", "B"], "ktest": ["R", "B"], "none": [], "ldmxcsr": ["B"], "stmxcsr": ["B"], "maskmov": ["R", "B"],
}
NTPFX = {"XMM": "XMM", "YMM": "YMM", "GPR32": "GPR32", "GPR64": "GPR64", "MASK": "MASK"}

def operands(iform, shape):
    ic, toks = tokens(iform)
    roles = ROLES[shape]
    assert len(roles) == len(toks), (iform, shape, toks)
    ops = []
    nreg = 0
    for pos, ((kind, suf), role) in enumerate(zip(toks, roles)):
        w = WIDTH[suf]
        x = xtype(ic, kind, suf, pos)
        read_only = shape in ("cmp", "ktest", "maskmov", "ldmxcsr")
        act = "r" if (pos > 0 or read_only) else "w"
        if kind == "MEM":
            ops.append(f"MEM0=1:{act}:{w}:x={x}")
        elif kind == "IMM":
            ops.append(f"IMM0=1:r:b")
        else:
            ops.append(f"REG{nreg}={NTPFX[kind]}_{role}():{act}:{w}:x={x}")
            nreg += 1
    if shape == "ldmxcsr":
        ops.append(f"REG{nreg}=MXCSR:w:d:SUPP")
    if shape == "stmxcsr":
        ops = ["MEM0=1:w:d:x=u32", "REG0=MXCSR:r:d:SUPP"]
    if shape == "maskmov":
        ops += ["MEM0=1:w:dq:SUPP:x=u8", "BASE0=ARDI():r:asz:SUPP", "+SEG0=FINAL_DSEG()"]
    if shape in ("cmp", "ktest"):
        ops.append(f"REG{nreg}=RFLAGS():w:y:SUPP")
    # 32-bit destination of the 128-bit-wide scalar-merge forms keeps the untouched upper part
    return ops

def pattern(ops):
    p = []
    if any(o.startswith("MEM0=") and ":SUPP" not in o for o in ops):
        p.append("MODRM")
    if any(o.startswith("IMM0=") for o in ops):
        p.append("UIMM8")
    return " ".join(p) or "-"

SCALAR = re.compile(r"^V(ADD|MUL|SUB|MIN|DIV|MAX|SQRT|RSQRT|RCP|MOV|CMP|U?COMI)S[SD]$|^VCVT(SD2SS|SS2SD|SI2SD|SI2SS|T?SD2SI|T?SS2SI)$")
FLAGS = {"VCOMISS": "comi", "VCOMISD": "comi", "VUCOMISS": "comi", "VUCOMISD": "comi"}

def attrs(iform):
    ic = iform.split("_")[0]
    a = ["FIXED_BASE0"] if ic == "VMASKMOVDQU" else []
    if SCALAR.match(ic):
        a.append("SIMD_SCALAR")
    return ",".join(a) or "-"

def flags(iform):
    ic = iform.split("_")[0]
    if ic in FLAGS:
        return FLAGS[ic]
    if ic.startswith("KORTEST"):
        return "ptest"
    if ic.startswith("KTEST"):
        return "ptest"
    return "-"

# ---------------------------------------------------------------- iform rows
MOVES = {"VMOVUPS", "VMOVUPD", "VMOVAPS", "VMOVAPD", "VMOVSS", "VMOVSD", "VMOVDDUP", "VMOVSLDUP", "VMOVSHDUP",
         "VMOVLPS", "VMOVLPD", "VMOVHPS", "VMOVHPD", "VMOVHLPS", "VMOVLHPS", "VMOVNTPS", "VMOVNTPD", "VMOVMSKPS",
         "VMOVMSKPD", "VMOVD", "VMOVQ", "VMOVDQA", "VMOVDQU", "VMOVNTDQ", "VLDDQU", "VMASKMOVDQU", "VPMOVMSKB"}
LOGIC = {"VANDPS", "VANDPD", "VANDNPS", "VANDNPD", "VORPS", "VORPD", "VXORPS", "VXORPD", "VPAND", "VPANDN", "VPOR",
         "VPXOR"}

def kisa(ic):
    # mask-register sets: W forms AVX512F, B forms (and KADDW, KTESTW) AVX512DQ, D/Q forms AVX512BW
    if ic in ("KUNPCKBW",):
        return 27
    if ic in ("KUNPCKWD", "KUNPCKDQ"):
        return 11
    s = ic[-1]
    if s == "W":
        return 19 if ic in ("KADDW", "KTESTW") else 27
    if s == "B":
        return 19
    return 11

def iform_row(iform):
    ic = iform.split("_")[0]
    if ic.startswith("K"):
        return 38, 7, kisa(ic)
    avx2 = ("YMM" in iform and ic.startswith("VP") and ic not in ("VPEXTRW", "VPINSRW")) or \
           (ic.startswith("VP") and "YMM" in iform)
    cat = 27 if ic in MOVES else 39 if ic in LOGIC else (4 if avx2 else 3)
    return (cat, 4, 5) if avx2 else (cat, 3, 4)

# ---------------------------------------------------------------- emit
def main():
    assigned = {k: v for k, v in existing().items() if k not in STATED}  # iform -> [indices]
    free = pool(set(i for v in assigned.values() for i in v) | set(i for v in STATED.values() for i in v))
    order = PRIORITY
    byop = {f[0]: f for f in FINDERS}
    assert len(byop) == len(FINDERS)
    built = []
    for op in order:
        f = byop[op]
        need = []
        for r in f[4]:
            iform = r[1]
            if iform not in assigned and iform not in STATED and iform not in need:
                need.append(iform)
        if len(need) > len(free):
            continue
        for iform in need:
            assigned[iform] = [free.pop(0)]
        built.append(op)
    for iform, idx in STATED.items():
        assigned[iform] = idx
    fl, tl, il = [], [], []
    have_t = {}
    for op in sorted(built):
        o, b, kind, nkeys, rules = byop[op]
        fl.append(f"finder {o:02X}    {b:<40} {kind:<24} {nkeys}")
        for r in rules:
            conds, iform, shape = r[0], r[1], r[2]
            which = r[3] if len(r) > 3 else 0
            idx = assigned[iform][which]
            fl.append(f"  rule {o:02X}    {conds:<52} {idx:>5} {iform}")
            ops = operands(iform, shape)
            row = (iform, "3", "0", flags(iform), attrs(iform), pattern(ops), " ".join(ops))
            if idx in have_t:
                assert have_t[idx] == row, (idx, have_t[idx], row)
            have_t[idx] = row
    for idx in sorted(have_t):
        tl.append(f"{idx}\t" + "\t".join(have_t[idx]))
    iforms = sorted(set(r[0] for r in have_t.values()))
    import glob
    other = set()
    for p in glob.glob(OUT + "/iform_info*.tsv"):
        if not p.endswith("iform_info_vex1.tsv"):
            other |= set(l.split("\t")[0] for l in open(p) if not l.startswith("#"))
    for nm in iforms:
        if nm in other:
            continue
        c, e, s = iform_row(nm)
        il.append(f"{nm}\t{c}\t{e}\t{s}")
    left = [op for op in PRIORITY if op not in built]
    return built, left, fl, tl, il, free

PRIORITY = [0x2A, 0x2C, 0x2D, 0x6E, 0x77, 0xAE, 0xC5, 0xF7,
            0x10, 0x11, 0x28, 0x29, 0x6F, 0x7F, 0x7E, 0xD6, 0xC4, 0xD7, 0xF0, 0x13,
            0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5C, 0x5D, 0x5E, 0x5F,
            0xFE, 0xFA, 0xD4, 0xFB, 0xEF, 0xDB, 0xEB, 0xDF, 0x76, 0x74, 0x75, 0x66, 0x64, 0x65, 0xF4, 0xD5,
            0xFC, 0xFD, 0xF8, 0xF9,
            0x72, 0x73, 0x71, 0xC6, 0x70, 0xC2, 0x2E, 0x2F, 0x50, 0x60]
PRIORITY += [f[0] for f in FINDERS if f[0] not in PRIORITY]

HDR_F = """# Template finders of the VEX 0F map (encoding space 1, map 1): one "finder" row per opcode and
# one "rule" row per line of its decision table, in the format of finders_legacy_map0.txt.
# Rows transcribed from the VEX 0F map's finder design (row functions as designed), written by
# decoder/gen/tools/vex_map1_rows.py, which holds the rows of every opcode of the map.
# vvvv 1111 is written vexdest3=1 vexdest210_7=1; a rule without them accepts any vvvv.
{left}"""
HDR_T = """# Instruction templates of the VEX 0F map, one row per template, by template index, in the format
# of templates_legacy_map0.txt. Authored from the x86 instruction set and the iform names: ModRM.reg
# is XMM_R/YMM_R, ModRM.rm XMM_B/YMM_B, VEX.vvvv XMM_N/YMM_N (the destination of the shifts by an
# immediate). Indices: the ones the finder design states, else taken from the free indices
# (2158-3689, then 4179-4180 for VMOVNTDQ) in ascending order as the finders were written.
"""
HDR_I = """# Iform rows (category, extension, isa-set) of the VEX 0F map's forms, in the format of
# iform_info.tsv: AVX forms category 3 (27 data moves, 39 logic), extension 3, isa-set 4; the 256-bit
# integer forms category 4 (AVX2), extension 4, isa-set 5; the VEX-encoded mask-register
# instructions category 38, extension 7, isa-sets 27 (AVX512F: the W forms and KUNPCKBW),
# 19 (AVX512DQ: the B forms, KADDW, KTESTW) and 11 (AVX512BW: the D and Q forms).
# name	category	extension	isa_set
"""

if __name__ == "__main__":
    built, left, fl, tl, il, free = main()
    print("built", len(built), "left", " ".join(f"{o:02X}" for o in sorted(left)), "free left", len(free), file=sys.stderr)
    import textwrap
    left_text = ""
    if left:
        left_text = ("# Not written yet (their templates have no index yet; null slots until then):\n# " +
                     "\n# ".join(textwrap.wrap(" ".join(f"{o:02X}" for o in sorted(left)), 96)) + "\n")
    hdr_f = HDR_F.format(left=left_text)
    hdr_t = HDR_T
    hdr_i = HDR_I
    open(f"{OUT}/finders_vex_map1.txt", "w").write(hdr_f + "\n".join(fl) + "\n")
    open(f"{OUT}/templates_vex_map1.txt", "w").write(hdr_t + "\n".join(tl) + "\n")
    open(f"{OUT}/iform_info_vex1.tsv", "w").write(hdr_i + "\n".join(il) + "\n")

# ---------------------------------------------------------------- sweep file
GPR32 = ["eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi", "r8d", "r9d", "r10d", "r11d", "r12d", "r13d", "r14d", "r15d"]
GPR64 = ["rax", "rcx", "rdx", "rbx", "rsp", "rbp", "rsi", "rdi", "r8", "r9", "r10", "r11", "r12", "r13", "r14", "r15"]
ADDR = ["[rax]", "[rsp+0x8]", "[rbp-0x10]", "[rip+0x100]", "[r12+r13*4+0x12345678]", "[rbx+rcx*8]", "[r15]",
        "[r9*2+0x40]", "[r8+r11*1-0x80]", "[rsi+0x7f]"]
SIZE = {"b": "BYTE", "w": "WORD", "d": "DWORD", "q": "QWORD", "dq": "XMMWORD", "qq": "YMMWORD"}
STORE_REG = re.compile(r"_(11|29|7F)$")
NOT_BY_AS = {"VMOVQ_XMMdq_MEMq_6E", "VMOVQ_MEMq_XMMq_7E"}   # GNU as picks the F3 7E / 66 D6 forms

def insn_text(iform, shape, i):
    ic, toks = tokens(iform)
    roles = ROLES[shape]
    regs = {"R": (i * 3 + 1) % 16, "N": (i * 5 + 6) % 16, "B": (i * 7 + 11) % 16}
    out = []
    for (kind, suf), role in zip(toks, roles):
        n = regs.get(role, 0)
        if kind == "XMM":
            out.append(f"xmm{n}")
        elif kind == "YMM":
            out.append(f"ymm{n}")
        elif kind == "GPR32":
            out.append(GPR32[n])
        elif kind == "GPR64":
            out.append(GPR64[n])
        elif kind == "MASK":
            out.append(f"k{n % 8}")
        elif kind == "MEM":
            w = WIDTH[suf]
            out.append(f"{SIZE[w]} PTR {ADDR[i % len(ADDR)]}")
        elif kind == "IMM":
            out.append(str((i * 37) % 256))
    pre = ""
    if STORE_REG.search(iform) and "MEM" not in iform or iform == "VMOVQ_XMMdq_XMMq_D6":
        pre = "{store} "
    if re.search(r"_(10|28|6F)$", iform) and "MEM" not in iform:
        pre = "{load} "
    if iform == "VMOVQ_XMMdq_XMMq_7E":
        pre = "{load} "
    mn = ic.lower()
    return f"{pre}{mn} " + ", ".join(out) if out else mn

def sweep(built):
    lines = ["# Every VEX 0F-map form the GNU assembler writes, register and memory forms, 128 and 256 bits,",
             "# with high registers and several addressing forms, in 64-bit mode. Lines marked fail are forms",
             "# whose finder is not written yet.",
             "# sweep-mode: 64", "# sweep-chip: ALL", ".intel_syntax noprefix"]
    i = 0
    seen = set()
    byop = {f[0]: f for f in FINDERS}
    for op in sorted(byop):
        for r in byop[op][4]:
            iform, shape = r[1], r[2]
            if iform in seen or iform in NOT_BY_AS:
                continue
            seen.add(iform)
            reps = 2 if "MEM" in iform else 1
            for k in range(reps):
                txt = insn_text(iform, shape, i)
                i += 1
                if k == 1 and "MEM" not in iform:
                    continue
                note = f"iform={iform}" if op in built else "fail"
                lines.append(f"\t{txt:<60} # {note}")
                if op in built and k == 0 and ("YMM" in iform or "XMM" in iform) and i % 3 == 0:
                    lines.append(f"\t{{vex3}} {txt:<52} # {note}")
    return "\n".join(lines) + "\n"

if __name__ == "__main__":
    open(os.path.join(OUT, "..", "..", "tests", "data", "sweep_vex1.s"), "w").write(sweep(set(main()[0])))
