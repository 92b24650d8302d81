import unittest

from dbgen import classify
from dbgen.classify import Facts, facts_for, operand_tokens
from tests.helpers import forms_from_csv


def facts(iform, iclass, read=False, write=False, mem_bits=None):
    f = Facts(iform=iform, iclass=iclass, operands=operand_tokens(iform, iclass), mem_read=read, mem_write=write)
    f.vector_bits = classify.vector_bits(f.operands)
    f.mem_bits = classify.mem_width_from_name(f) if mem_bits is None else mem_bits
    return f


class MemoryKind(unittest.TestCase):
    def test_reference_kinds(self):
        cases = [
            # iform, iclass, read, write, model, kind
            ("ADD_GPRv_GPRv_01", "ADD", False, False, "LRK", 0),
            ("FLDENV_MEMmfpxenv", "FLDENV", True, False, "LRK", 1),
            ("FXRSTOR_MEMmfpxenv", "FXRSTOR", True, False, "WRN", 1),
            ("IN_AL_IMMb", "IN", False, False, "KTE", 1),
            ("ADD_GPRv_MEMv", "ADD", True, False, "LRK", 2),
            ("ADDPS_XMMps_MEMps", "ADDPS", True, False, "LRK", 3),
            ("VADDPS_YMMqq_YMMqq_MEMqq", "VADDPS", True, False, "KTX", 4),
            ("FADD_ST0_MEMm64real", "FADD", True, False, "LRK", 5),
            ("VADDPS_ZMMf32_MASKmskw_ZMMf32_MEMf32_AVX512", "VADDPS", True, False, "KTX", 6),
            ("ADD_MEMv_GPRv", "ADD", True, True, "LRK", 7),
            ("MOV_MEMv_GPRv", "MOV", False, True, "LRK", 8),
            ("CALL_NEAR_RELBRd", "CALL_NEAR", False, True, "KTX", 8),
            ("MOVAPS_MEMps_XMMps", "MOVAPS", False, True, "KTX", 8),       # 128-bit stores use kind 8
            ("VMOVAPS_MEMqq_YMMqq", "VMOVAPS", False, True, "LRK", 10),
            ("VEXTRACTF128_MEMdq_YMMqq_IMMb", "VEXTRACTF128", False, True, "LRK", 8),
            ("VMOVAPS_MEMf32_MASKmskw_ZMMf32_AVX512", "VMOVAPS", False, True, "KTX", 11),
            ("VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", "VGATHERDPS", True, False, "LRK", 1),
        ]
        for iform, iclass, r, w, model, want in cases:
            with self.subTest(iform=iform, model=model):
                self.assertEqual(classify.utype(facts(iform, iclass, r, w), model), want)

    def test_unsupported_rows_are_other_loads(self):
        self.assertEqual(classify.utype(facts("ADD_MEMv_GPRv", "ADD", True, True), "LRK", supported=False), 1)

    def test_512_bit_kinds_only_on_the_model_that_has_them(self):
        load = facts("VADDPS_ZMMf32_MASKmskw_ZMMf32_MEMf32_AVX512", "VADDPS", True, False)
        store = facts("VMOVAPS_MEMf32_MASKmskw_ZMMf32_AVX512", "VMOVAPS", False, True)
        for model in ("LRK", "WRN", "KTE"):
            self.assertNotIn(classify.utype(load, model), (6, 11))
            self.assertNotIn(classify.utype(store, model), (6, 11))


class Domain(unittest.TestCase):
    def test_reference_domains(self):
        cases = [
            ("ADD_GPRv_GPRv_01", "ADD", "LRK", 0),
            ("FADD_ST0_MEMm64real", "FADD", "LRK", 0),
            ("VZEROUPPER", "VZEROUPPER", "KTX", 0),
            ("MOVD_XMMdq_GPR32", "MOVD", "LRK", 1),
            ("MOVQ_MMXq_GPR64", "MOVQ", "WRN", 1),
            ("VMOVQ_XMMdq_GPR64q", "VMOVQ", "KTE", 1),
            ("KMOVW_MASKmskw_GPR32u32_AVX512", "KMOVW", "KTX", 1),
            ("ADDPS_XMMps_XMMps", "ADDPS", "LRK", 2),
            ("DIVPD_XMMpd_XMMpd", "DIVPD", "KTX", 2),
            ("VFMADD132PS_YMMqq_YMMqq_YMMqq", "VFMADD132PS", "WRN", 2),
            ("CVTSI2SD_XMMsd_GPR32d", "CVTSI2SD", "LRK", 2),
            ("PADDD_XMMdq_XMMdq", "PADDD", "LRK", 3),
            ("VPADDD_YMMqq_YMMqq_YMMqq", "VPADDD", "KTE", 3),
            ("VPMULLD_YMMqq_YMMqq_YMMqq", "VPMULLD", "LRK", 3),
            ("ANDPS_XMMps_XMMps", "ANDPS", "LRK", 2),
            ("ANDPS_XMMps_XMMps", "ANDPS", "KTE", 3),
            ("VBLENDVPS_YMMqq_YMMqq_YMMqq_YMMqq", "VBLENDVPS", "WRN", 2),
            ("VBLENDVPS_YMMqq_YMMqq_YMMqq_YMMqq", "VBLENDVPS", "KTX", 3),
            ("COMISD_XMMsd_XMMsd", "COMISD", "LRK", 4),
            ("CVTSD2SI_GPR32d_XMMsd", "CVTSD2SI", "LRK", 4),
            ("MOVMSKPS_GPR32_XMMps", "MOVMSKPS", "LRK", 4),
            ("PEXTRD_GPR32d_XMMdq_IMMb", "PEXTRD", "LRK", 4),
            ("PCMPISTRI_XMMdq_XMMdq_IMMb", "PCMPISTRI", "LRK", 4),
            ("KMOVW_GPR32u32_MASKmskw_AVX512", "KMOVW", "KTX", 4),
            ("KORTESTW_MASKmskw_MASKmskw_AVX512", "KORTESTW", "KTX", 4),
            ("KANDW_MASKmskw_MASKmskw_MASKmskw_AVX512", "KANDW", "KTX", 3),
            ("PSHUFB_XMMdq_XMMdq", "PSHUFB", "LRK", 5),
            ("VPERMD_YMMqq_YMMqq_YMMqq", "VPERMD", "LRK", 5),
            ("VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", "VGATHERDPS", "LRK", 5),
            ("VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", "VGATHERDPS", "KTE", 3),
        ]
        for iform, iclass, model, want in cases:
            with self.subTest(iform=iform, model=model):
                self.assertEqual(classify.exe_stack(facts(iform, iclass), model), want)

    def test_unsupported_rows_are_general(self):
        self.assertEqual(classify.exe_stack(facts("ADDPS_XMMps_XMMps", "ADDPS"), "LRK", supported=False), 0)


class LatencyRule(unittest.TestCase):
    def setUp(self):
        rows = forms_from_csv([
            '"ADD (R64, R64)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"',
            '"ADD (R64, M64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"',
            '"MOV (M64, R64)","BASE","[≤4;≤9]","1.00 / 1.00","1 / 2","1*p237+1*p4"',
            '"VZEROUPPER","AVX","","1.00","4 / 0",""',
            '"VGATHERDPS (YMM, VSIB_YMM, YMM)","AVX2GATHER","[≤0;21]","4.00 / 6.00","14 / 13",'
            '"1*p015+8*p23+1*p4+3*p5"',
            '"AESIMC (XMM, M128)","AES","[≤19;≤20]","2.00 / 2.00","3 / 3","1*p23+2*p5"',
            '"DIVPD (XMM, XMM)","SSE2","[≤10.0;≤14]","1.00 / 8.02","1 / 1","1*p0"',
            '"DIV (R32)","BASE","[23;28]","4.00","10 / 10","2*p0+8*p0156"',
            '"DIV (M32)","BASE","[≤26;≤33]","4.00","10 / 11","2*p0+8*p0156+1*p23"',
            '"VSQRTPD (YMM, YMM)","AVX","[13;19]","6.00","1 / 1","1*p0"',
            '"PINSRD (XMM, R32, I8)","SSE4","[1;4]","2.00","2 / 2","1*p5+1*p0"',
            '"CVTSI2SD (XMM, R32)","SSE2","[4;≤7]","1.00 / 1.00","2 / 2","1*p01+1*p5"',
            '"CVTSI2SD (XMM, M32)","SSE2","[4;≤11]","0.50 / 0.53","1 / 2","1*p01+1*p23"',
            '"SHLD (R64, R64, I8)","BASE","[≤1;3]","1.00","1 / 1","1*p1"',
            '"CALL_NEAR (Rel32)","BASE","","1.00 / 1.00","2 / 3","1*p06+1*p237+1*p4"',
            '"LDDQU (XMM, M128)","SSE3","[≤4;≤7]","0.50 / 0.50","1 / 1","1*p23"',
            '"VMOVSS (XMM, M32)","AVX","[≤5;≤6]","0.50 / 0.50","1 / 1","1*p23"',
            '"MOVAPS (XMM, M128)","SSE","[≤4;≤7]","0.50 / 0.50","1 / 1","1*p23"',
            '"MOVAPS_0F28 (XMM, XMM)","SSE","[0;1]","0.25","1 / 0",""',
        ])
        self.f = {f.name: f for f in rows}

    def lat(self, name, iform, iclass, twin=None):
        form = self.f[name]
        return classify.latency(form, self.f.get(twin), facts_for(iform, iclass, form))

    def test_which_forms_are_divides(self):
        for iclass in ["DIV", "IDIV", "DIVPS", "VDIVPD", "DIVSS", "VDIVSD", "SQRTPD", "VSQRTPS", "VSQRTSS"]:
            self.assertTrue(classify.is_divide(iclass), iclass)
        for iclass in ["FDIV", "VRSQRT14PS", "RSQRTPS", "DIVX", "VPDIV", "MUL"]:
            self.assertFalse(classify.is_divide(iclass), iclass)

    def test_rules(self):
        # register form: the highest figure (the slowest operand's path)
        self.assertEqual(self.lat("PINSRD (XMM, R32, I8)", "PINSRD_XMMdq_GPR32d_IMMb", "PINSRD"), 4)
        # ... unless only that figure is a bound: the exact path of the vector operand, also for
        # the memory form through its twin; a bound at the low end leaves the exact top
        self.assertEqual(self.lat("CVTSI2SD (XMM, R32)", "CVTSI2SD_XMMsd_GPR32d", "CVTSI2SD"), 4)
        self.assertEqual(self.lat("CVTSI2SD (XMM, M32)", "CVTSI2SD_XMMsd_MEMd", "CVTSI2SD",
                                  twin="CVTSI2SD (XMM, R32)"), 4)
        self.assertEqual(self.lat("SHLD (R64, R64, I8)", "SHLD_GPRv_GPRv_IMMb", "SHLD"), 3)
        # divides and square roots: the middle of the value-dependent range, halves up
        self.assertEqual(self.lat("DIVPD (XMM, XMM)", "DIVPD_XMMpd_XMMpd", "DIVPD"), 12)
        self.assertEqual(self.lat("DIV (R32)", "DIV_GPRv", "DIV"), 26)
        self.assertEqual(self.lat("VSQRTPD (YMM, YMM)", "VSQRTPD_YMMqq_YMMqq", "VSQRTPD"), 16)
        # a divide's memory form: the middle of its register twin's range
        self.assertEqual(self.lat("DIV (M32)", "DIV_MEMv", "DIV", twin="DIV (R32)"), 26)
        # memory form: its register twin's figure, not the one through the load
        self.assertEqual(self.lat("ADD (R64, M64)", "ADD_GPRv_MEMv", "ADD", twin="ADD (R64, R64)"), 1)
        # memory form without a measured twin: the lowest figure
        self.assertEqual(self.lat("AESIMC (XMM, M128)", "AESIMC_XMMdq_MEMdq", "AESIMC"), 19)
        # a load that does nothing else and has no register form: a register move's 1, not the
        # load-to-use figure the simulator adds itself
        self.assertEqual(self.lat("LDDQU (XMM, M128)", "LDDQU_XMMpd_MEMdq", "LDDQU"), 1)
        self.assertEqual(self.lat("VMOVSS (XMM, M32)", "VMOVSS_XMMdq_MEMd", "VMOVSS"), 1)
        # ... and a legacy move through its opcode-variant twin, as its VEX form
        self.assertEqual(self.lat("MOVAPS (XMM, M128)", "MOVAPS_XMMps_MEMps", "MOVAPS",
                                  twin="MOVAPS_0F28 (XMM, XMM)"), 1)
        # pure store
        self.assertEqual(self.lat("MOV (M64, R64)", "MOV_MEMv_GPRv", "MOV"), 0)
        # gathers take their latency from the gather table
        self.assertEqual(self.lat("VGATHERDPS (YMM, VSIB_YMM, YMM)", "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256",
                                  "VGATHERDPS"), 0)
        # nothing measured: one cycle per issued uop
        self.assertEqual(self.lat("VZEROUPPER", "VZEROUPPER", "VZEROUPPER"), 4)
        # ... stores too: the reference CALL row has latency 2
        self.assertEqual(self.lat("CALL_NEAR (Rel32)", "CALL_NEAR_RELBRd", "CALL_NEAR"), 2)
        self.assertEqual(classify.latency(self.f["ADD (R64, R64)"], None,
                                          facts_for("ADD_GPRv_GPRv_01", "ADD"), supported=False), -1)


class RoundTripBound(unittest.TestCase):
    """A move between the general-purpose and vector registers measured only as "<=n" through a
    round trip: the model's MOVD pair gives one leg, which comes off the bound instead of 1."""

    ROWS = {
        # the KTE figures: MOVD <=3 each way (round trip 4), CVTSD2SI <=7 (6 and a 2-cycle move)
        "KTE": ['"MOVD (XMM, R32)","SSE2","≤3","1.00","1 / 1","1*p5"',
                '"MOVD (R32, XMM)","SSE2","≤3","1.00","1 / 1","1*p0"',
                '"MOVQ (R64, XMM)","SSE2","≤3","1.00","1 / 1","1*p0"',
                '"MOVD (MM, R32)","MMX","≤3","1.00","1 / 1","1*p5"',
                '"CVTSD2SI (R32, XMM)","SSE2","≤7","1.00","2 / 2","1*p0+1*p01"',
                '"CVTSD2SI (R32, M64)","SSE2","[≤7;≤12]","1.00","3 / 3","1*p0+1*p01+1*p23"',
                '"PMOVMSKB (R32, XMM)","SSE2","≤3","1.00","1 / 1","1*p0"',
                '"COMISD (XMM, XMM)","SSE2","≤3","1.00","1 / 1","1*p0"',
                '"MOVDQ2Q (MM, XMM)","SSE2","≤3","1.00","2 / 2","1*p0+1*p015"',
                '"PINSRD (XMM, R32, I8)","SSE4","[1;≤4]","2.00","2 / 2","1*p5+1*p0"'],
        # the WRN figures: <=1 each way, a round trip of 2 and 1 a move: the bound stands
        "WRN": ['"MOVD (XMM, R32)","SSE2","≤1","1.00","1 / 1","1*p5"',
                '"MOVD (R32, XMM)","SSE2","≤1","1.00","1 / 1","1*p0"',
                '"CVTSD2SI (R32, XMM)","SSE2","≤5","1.00","2 / 2","1*p0+1*p1"'],
    }

    def lat(self, model, name, iform, iclass, twin=None):
        forms = forms_from_csv(self.ROWS[model])
        by_name = {f.name: f for f in forms}
        form = by_name[name]
        return classify.latency(form, by_name.get(twin), facts_for(iform, iclass, form),
                                figures=classify.model_figures(forms))

    def test_one_leg_of_the_round_trip(self):
        cases = [
            ("KTE", "MOVD (XMM, R32)", "MOVD_XMMdq_GPR32", "MOVD", None, 2),
            ("KTE", "MOVD (R32, XMM)", "MOVD_GPR32_XMMd", "MOVD", None, 2),
            ("KTE", "MOVQ (R64, XMM)", "MOVQ_GPR64_XMMq", "MOVQ", None, 2),
            ("KTE", "MOVD (MM, R32)", "MOVD_MMXq_GPR32", "MOVD", None, 2),
            ("KTE", "CVTSD2SI (R32, XMM)", "CVTSD2SI_GPR32d_XMMsd", "CVTSD2SI", None, 6),
            ("KTE", "PMOVMSKB (R32, XMM)", "PMOVMSKB_GPR32_XMMdq", "PMOVMSKB", None, 2),
            # the memory form reads its register twin's figure through the same rule
            ("KTE", "CVTSD2SI (R32, M64)", "CVTSD2SI_GPR32d_MEMsd", "CVTSD2SI", "CVTSD2SI (R32, XMM)", 6),
            # no general-purpose register, or not a bare bound: untouched
            ("KTE", "COMISD (XMM, XMM)", "COMISD_XMMsd_XMMsd", "COMISD", None, 3),
            ("KTE", "MOVDQ2Q (MM, XMM)", "MOVDQ2Q_MMXq_XMMq", "MOVDQ2Q", None, 3),
            ("KTE", "PINSRD (XMM, R32, I8)", "PINSRD_XMMdq_GPR32d_IMMb", "PINSRD", None, 1),
            ("WRN", "MOVD (XMM, R32)", "MOVD_XMMdq_GPR32", "MOVD", None, 1),
            ("WRN", "CVTSD2SI (R32, XMM)", "CVTSD2SI_GPR32d_XMMsd", "CVTSD2SI", None, 5),
        ]
        for model, name, iform, iclass, twin, want in cases:
            with self.subTest(model=model, name=name):
                self.assertEqual(self.lat(model, name, iform, iclass, twin), want)

    def test_leg_needs_both_moves_as_equal_bounds(self):
        self.assertEqual(classify.model_figures(forms_from_csv(self.ROWS["KTE"])).move_leg, 2)
        self.assertEqual(classify.model_figures(forms_from_csv(self.ROWS["WRN"])).move_leg, 1)
        one_way = forms_from_csv(self.ROWS["KTE"][:1])
        self.assertEqual(classify.model_figures(one_way).move_leg, 1)
        exact = forms_from_csv(['"MOVD (XMM, R32)","SSE2","3","1.00","1 / 1","1*p5"',
                                '"MOVD (R32, XMM)","SSE2","3","1.00","1 / 1","1*p0"'])
        self.assertEqual(classify.model_figures(exact).move_leg, 1)


class FactsFromMeasurement(unittest.TestCase):
    def test_memory_actions_follow_the_uops(self):
        rows = forms_from_csv([
            '"ADD (M64, R64)","BASE","[1;≤10]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"',
            '"MOV (M64, R64)","BASE","[≤4;≤9]","1.00 / 1.00","1 / 2","1*p237+1*p4"',
            '"PREFETCHW (M512)","3DNOW_PREFETCH","","0.25","1 / 0",""',
        ])
        rmw = facts_for("ADD_MEMv_GPRv", "ADD", rows[0])
        self.assertEqual((rmw.mem_read, rmw.mem_write), (True, True))
        st = facts_for("MOV_MEMv_GPRv", "MOV", rows[1])
        self.assertEqual((st.mem_read, st.mem_write), (False, True))
        # A memory operand with neither load nor store uops counts as read.
        pf = facts_for("PREFETCHW_0F0Dr1", "PREFETCHW", rows[2])
        self.assertEqual((pf.mem_read, pf.mem_write), (False, False))
        pf = facts_for("PREFETCHW_MEMmprefetch", "PREFETCHW", rows[2])
        self.assertEqual((pf.mem_read, pf.mem_write), (True, False))

    def test_fused_uops_beyond_the_ports_are_padded_before_the_stores(self):
        row = forms_from_csv(['"X (M64)","BASE","1","1.00","4 / 3","1*p23+1*p237+1*p4"'])[0]
        self.assertEqual(classify.order_form_uops(row), [(2, 3), (0, 1, 5, 6), (2, 3, 7), (4,)])


class EveryIform(unittest.TestCase):
    def test_rules_answer_for_every_form_of_the_decoder(self):
        from dbgen import iforms
        names = iforms.load_iforms()
        iclass_of = iforms.load_iclass_of()
        for model in classify.MODELS:
            for name in names[1:]:
                f = facts_for(name, iclass_of[name])
                u = classify.utype(f, model)
                e = classify.exe_stack(f, model)
                self.assertIn(u, range(12), name)
                self.assertIn(e, range(6), name)
                if model != "KTX":
                    self.assertNotIn(u, (6, 11), name)


if __name__ == "__main__":
    unittest.main()


class UnmeasuredLatency(unittest.TestCase):
    def test_uop_count_stands_in_but_is_capped(self):
        # WBINVD: no latency measured, hundreds of thousands of uops; a row holds 16 bits.
        from dbgen import measurements
        form = measurements.Form(0, "WBINVD", "BASE", None, (1000.0, None), (368800, 368800), [])
        facts = classify.facts_for("WBINVD", "WBINVD", form, None)
        self.assertEqual(classify.latency(form, None, facts), 100)
