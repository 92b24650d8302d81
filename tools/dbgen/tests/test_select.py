import unittest

from dbgen import select
from tests.helpers import forms_from_csv

# Rows of one EVEX iform family, as in the KTX file, with their assembly lines.
ROWS = [
    ('"VADDPS (ZMM, K, ZMM, ZMM)","AVX512EVEX","[4;5]","0.50 / 0.50","1 / 1","1*p05"',
     "vaddps zmm1{k7}, zmm2, zmm3"),
    ('"VADDPS_ER (ZMM, ZMM, ZMM)","AVX512EVEX","4","0.50 / 0.50","1 / 1","1*p05"',
     "vaddps zmm1, zmm2, zmm3, {rn-sae}"),
    ('"VADDPS_Z (ZMM, K, ZMM, ZMM)","AVX512EVEX","4","0.50 / 0.50","1 / 1","1*p05"',
     "vaddps zmm1{k7}{z}, zmm2, zmm3"),
    ('"VADDPS (ZMM, ZMM, ZMM)","AVX512EVEX","4","0.50 / 0.50","1 / 1","1*p05"',
     "vaddps zmm1, zmm2, zmm3"),
    ('"VADDPS (ZMM, ZMM, M32_1to16)","AVX512EVEX","[4;≤12]","0.50 / 0.55","1 / 2","1*p05+1*p23"',
     "vaddps zmm1, zmm2, dword ptr [rsi+0x40]{1to16}"),
    ('"VADDPS (ZMM, ZMM, M512)","AVX512EVEX","[4;≤13]","0.50 / 0.55","1 / 2","1*p05+1*p23"',
     "vaddps zmm1, zmm2, zmmword ptr [rsi+0x40]"),
    ('"VADDPS (ZMM, K, ZMM, M512)","AVX512EVEX","[4;≤12]","0.50 / 0.55","1 / 2","1*p05+1*p23"',
     "vaddps zmm1{k7}, zmm2, zmmword ptr [rsi+0x40]"),
    ('"ADD (R16, R16)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"', "add cx, dx"),
    ('"ADD (R8l, R8l)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"', "add cl, dl"),
    ('"ADD (R32, R32)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"', "add ecx, edx"),
    ('"ADD (R64, R64)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"', "add rcx, rdx"),
    ('"ADD (R64, M64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"', "add rcx, qword ptr [rsi+0x40]"),
    ('"NOP (R64)","BASE","","0.25","1 / 0",""', "nop rcx"),
    ('"NOP_1 (R64)","BASE","","0.25","1 / 0","1*p0156"', "nop rcx"),
    ('"NOP (R32)","BASE","","0.25","1 / 0","1*p0156"', "nop ecx"),
    ('"DIV (R16)","BASE","[21;24]","4.00","10 / 10","2*p0+8*p0156"', "div cx"),
    ('"DIV (R32)","BASE","[23;28]","4.00","10 / 10","2*p0+8*p0156"', "div ecx"),
    ('"DIV (R64)","BASE","[5;89]","8.25","36 / 33","2*p0+34*p0156"', "div rcx"),
    ('"LEA_B (R64)","BASE","1","0.50","1 / 1","1*p15"', "lea rcx, [rax]"),
    ('"LEA_B_D8 (R64)","BASE","1","0.50","1 / 1","1*p15"', "lea rcx, [rax+0x8]"),
    ('"LEA_B_IS (R64)","BASE","1","0.50","1 / 1","1*p15"', "lea rcx, [rax+rbx*4]"),
    ('"LEA_B_I_D8 (R64)","BASE","3","1.00","1 / 1","1*p1"', "lea rcx, [rax+rbx*1+0x8]"),
    ('"LEA_B_I_D8 (R32)","BASE","3","1.00","1 / 1","1*p1"', "lea ecx, [rax+rbx*1+0x8]"),
    ('"LEA_B_I_D32 (R64)","BASE","3","1.00","1 / 1","1*p1"', "lea rcx, [rax+rbx*1+0x12345678]"),
    ('"LEA_R_D32 (R64)","BASE","","1.00","1 / 1","1*p1"', "lea rcx, [rip+0x12345678]"),
    ('"IN (AX, DX)","BASE","60","35.0","18 / 18","1*p0"', "in ax, dx"),
    ('"IN (EAX, DX)","BASE","60","35.0","18 / 18","1*p0"', "in eax, dx"),
    ('"AND (R8h, I8)","BASE","1","0.25 / 0.28","1 / 1","1*p0156"', "and ch, 0x1"),
    ('"AND (R8l, 0)","BASE","1","0.25 / 0.28","1 / 1","1*p0156"', "and cl, 0"),
    ('"AND (R8l, I8)","BASE","1","0.25 / 0.28","1 / 1","1*p0156"', "and cl, 0x1"),
    ('"ADC_LOCK (M8, R8h)","BASE","[≤5;≤11]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"',
     "lock adc byte ptr [rsi+0x40], ch"),
    ('"ADC_LOCK (M8, R8l)","BASE","[≤5;≤11]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"',
     "lock adc byte ptr [rsi+0x40], dl"),
    ('"AND (M8, I8)","BASE","[≤5;≤11]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"',
     "and byte ptr [rsi+0x40], 0x1"),
]


def fixture():
    forms = forms_from_csv([r for r, _ in ROWS])
    for f, (_, asm) in zip(forms, ROWS):
        f.asm = asm
    return {f.name: f for f in forms}


class Representative(unittest.TestCase):
    def setUp(self):
        self.f = fixture()

    def pick(self, *names):
        return select.representative([self.f[n] for n in names]).name

    def test_preferences(self):
        cases = [
            # unmasked over masked, whatever the file order
            (("VADDPS (ZMM, K, ZMM, ZMM)", "VADDPS (ZMM, ZMM, ZMM)"), "VADDPS (ZMM, ZMM, ZMM)"),
            (("VADDPS_Z (ZMM, K, ZMM, ZMM)", "VADDPS (ZMM, K, ZMM, ZMM)", "VADDPS (ZMM, ZMM, ZMM)"),
             "VADDPS (ZMM, ZMM, ZMM)"),
            # no embedded rounding
            (("VADDPS_ER (ZMM, ZMM, ZMM)", "VADDPS (ZMM, ZMM, ZMM)"), "VADDPS (ZMM, ZMM, ZMM)"),
            # full-width memory over broadcast
            (("VADDPS (ZMM, ZMM, M32_1to16)", "VADDPS (ZMM, ZMM, M512)"), "VADDPS (ZMM, ZMM, M512)"),
            # masking is weighed before broadcast
            (("VADDPS (ZMM, K, ZMM, M512)", "VADDPS (ZMM, ZMM, M32_1to16)"), "VADDPS (ZMM, ZMM, M32_1to16)"),
            # 32-bit operands first, then 64, 16, 8
            (("ADD (R16, R16)", "ADD (R8l, R8l)", "ADD (R32, R32)", "ADD (R64, R64)"), "ADD (R32, R32)"),
            (("ADD (R16, R16)", "ADD (R8l, R8l)", "ADD (R64, R64)"), "ADD (R64, R64)"),
            (("ADD (R16, R16)", "ADD (R8l, R8l)"), "ADD (R16, R16)"),
            (("DIV (R64)", "DIV (R16)", "DIV (R32)"), "DIV (R32)"),
            # LEA: base plus 8-bit displacement, then base plus scaled index; three-part addresses last
            (("LEA_B_I_D8 (R64)", "LEA_B (R64)", "LEA_B_D8 (R64)", "LEA_B_IS (R64)"), "LEA_B_D8 (R64)"),
            (("LEA_B_I_D8 (R64)", "LEA_B (R64)", "LEA_B_IS (R64)"), "LEA_B_IS (R64)"),
            (("LEA_B_I_D8 (R64)", "LEA_B_I_D32 (R64)", "LEA_R_D32 (R64)"), "LEA_R_D32 (R64)"),
            # operand size before address form
            (("LEA_B_D8 (R64)", "LEA_B_I_D8 (R32)"), "LEA_B_I_D8 (R32)"),
            # fixed registers by their size too
            (("IN (AX, DX)", "IN (EAX, DX)"), "IN (EAX, DX)"),
            # high-byte registers last
            (("AND (R8h, I8)", "AND (R8l, 0)"), "AND (R8l, 0)"),
            (("ADC_LOCK (M8, R8h)", "ADC_LOCK (M8, R8l)"), "ADC_LOCK (M8, R8l)"),
            # a general immediate over a literal 0
            (("AND (R8l, 0)", "AND (R8l, I8)"), "AND (R8l, I8)"),
            # measured ports over none
            (("NOP (R64)", "NOP_1 (R64)"), "NOP_1 (R64)"),
            # but operand size is weighed first
            (("NOP (R64)", "NOP (R32)"), "NOP (R32)"),
            (("NOP_1 (R64)", "NOP (R32)"), "NOP (R32)"),
            # otherwise the first in file order
            (("VADDPS_Z (ZMM, K, ZMM, ZMM)", "VADDPS (ZMM, K, ZMM, ZMM)"), "VADDPS (ZMM, K, ZMM, ZMM)"),
            # masking is weighed before rounding
            (("VADDPS_ER (ZMM, ZMM, ZMM)", "VADDPS (ZMM, K, ZMM, ZMM)"), "VADDPS_ER (ZMM, ZMM, ZMM)"),
        ]
        for names, want in cases:
            with self.subTest(names=names):
                self.assertEqual(self.pick(*names), want)
                self.assertEqual(self.pick(*reversed(names)), want)

    def test_feature_tests(self):
        f = self.f
        self.assertTrue(select.is_masked(f["VADDPS_Z (ZMM, K, ZMM, ZMM)"]))
        self.assertFalse(select.is_masked(f["VADDPS (ZMM, ZMM, ZMM)"]))
        self.assertTrue(select.is_broadcast(f["VADDPS (ZMM, ZMM, M32_1to16)"]))
        self.assertTrue(select.has_rounding(f["VADDPS_ER (ZMM, ZMM, ZMM)"]))
        self.assertFalse(select.has_rounding(f["VADDPS (ZMM, ZMM, ZMM)"]))


class HarnessMeasurements(unittest.TestCase):
    ROWS = [
        # measured through the call that reaches it: 22 unfused uops in 2 fused ones
        '"RET_NEAR","BASE","","9.00 / 29.12","2 / 22","6*p06+1*p15+3*p23+19*p237+9*p4"',
        '"ADD (M64, R64)","BASE","[1;≤10]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"',
        '"ADD (R64, M64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"',
    ]

    def test_more_unfused_uops_than_the_fused_ones_hold(self):
        ret, rmw, load_op = forms_from_csv(self.ROWS)
        self.assertTrue(select.measures_its_harness(ret))
        self.assertFalse(select.measures_its_harness(rmw))
        self.assertFalse(select.measures_its_harness(load_op))

    def test_a_published_row_stands_over_a_harness_measurement_but_not_over_a_clean_one(self):
        ret, rmw, _ = forms_from_csv(self.ROWS)
        published = forms_from_csv(['"RET_NEAR_PUB","BASE","","2","1 / 2","1*p23+1*p6"',
                                    '"ADD_PUB (M64, R64)","BASE","1","1","2 / 4","1*p0156+1*p23+1*p237+1*p4"'])
        for f in published:
            f.source = "published table"
        self.assertIs(select.representative([ret, published[0]]), published[0])
        self.assertIs(select.representative([published[1], rmw]), rmw)
        # with nothing published the harness measurement still stands
        self.assertIs(select.representative([ret]), ret)


class RegisterTwin(unittest.TestCase):
    def test_twins(self):
        f = fixture()
        self.assertEqual(select.register_twin(f["ADD (R64, M64)"], f).name, "ADD (R64, R64)")
        self.assertEqual(select.register_twin(f["VADDPS (ZMM, ZMM, M512)"], f).name, "VADDPS (ZMM, ZMM, ZMM)")
        self.assertEqual(select.register_twin(f["VADDPS (ZMM, ZMM, M32_1to16)"], f).name, "VADDPS (ZMM, ZMM, ZMM)")
        self.assertIsNone(select.register_twin(f["ADD (R64, R64)"], f))
        self.assertEqual(select.register_twin(f["AND (M8, I8)"], f).name, "AND (R8l, I8)")
        del f["AND (R8l, I8)"]
        self.assertEqual(select.register_twin(f["AND (M8, I8)"], f).name, "AND (R8h, I8)")

    def test_opcode_variants_stand_in_for_the_plain_register_form(self):
        rows = forms_from_csv([
            '"SUB_2B (R64, R64)","BASE","2","0.25 / 0.25","1 / 1","1*p0156"',
            '"SUB_29 (R64, R64)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"',
            '"SUB (R64, M64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"',
            '"SUB_LOCK (M64, R64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"',
        ])
        f = {r.name: r for r in rows}
        self.assertEqual(select.register_twin(f["SUB (R64, M64)"], f).name, "SUB_2B (R64, R64)")
        # a variant suffix that is not an opcode byte does not make a twin
        self.assertIsNone(select.register_twin(f["SUB_LOCK (M64, R64)"], f))

    def test_legacy_moves_find_their_0f_opcode_variants(self):
        rows = forms_from_csv([
            '"MOVAPS (XMM, M128)","SSE","[≤4;≤7]","0.50 / 0.50","1 / 1","1*p23"',
            '"MOVAPS_0F28 (XMM, XMM)","SSE","[0;1]","0.25","1 / 0",""',
            '"MOVAPS_0F29 (XMM, XMM)","SSE","[0;1]","0.25","1 / 0",""',
            '"MOVSD_XMM (XMM, M64)","SSE2","[≤4;≤7]","0.50 / 0.50","1 / 1","1*p23"',
            '"MOVSD_XMM_0F10 (XMM, XMM)","SSE2","1","1.00 / 1.00","1 / 1","1*p5"',
            '"VMOVAPS (XMM, M128)","AVX","[≤4;≤7]","0.50 / 0.50","1 / 1","1*p23"',
            '"VMOVAPS_28 (XMM, XMM)","AVX","[0;1]","0.25","1 / 0",""',
            '"LEA_B_D32 (R64)","BASE","1","0.50","1 / 1","1*p15"',
        ])
        f = {r.name: r for r in rows}
        twins = select.RegisterTwins(f)
        self.assertEqual(twins.of(f["MOVAPS (XMM, M128)"]).name, "MOVAPS_0F28 (XMM, XMM)")
        self.assertEqual(twins.of(f["MOVSD_XMM (XMM, M64)"]).name, "MOVSD_XMM_0F10 (XMM, XMM)")
        self.assertEqual(twins.of(f["VMOVAPS (XMM, M128)"]).name, "VMOVAPS_28 (XMM, XMM)")
        # an address-form suffix is not an opcode
        self.assertNotIn("LEA_B", twins.variants)

    def test_candidates_keep_suffix_and_other_operands(self):
        f = forms_from_csv(['"ADDSS (XMM, M32)","SSE","[4;≤11]","0.50 / 0.50","1 / 2","1*p01+1*p23"'])[0]
        self.assertEqual(select.twin_candidates(f), ["ADDSS (XMM, R32)", "ADDSS (XMM, XMM)"])


if __name__ == "__main__":
    unittest.main()
