import os
import unittest

from dbgen import iforms, measurements, overrides, tables
from dbgen.overrides import OverrideError, parse_overrides
from dbgen.tables import Decoded, Row, build_table
from tests.helpers import forms_from_csv

HERE = os.path.dirname(__file__)
NAMES = iforms.load_iforms()
ICLASS = iforms.load_iclass_of()
NUM = {n: i for i, n in enumerate(NAMES)}
HAND = overrides.load_overrides(os.path.join(HERE, "..", "overrides.tsv"))


def ok(name, action="-", bits=0):
    return Decoded(True, NUM[name], name, 3, 0, 1 if "MEM" in name else 0, 0, action, bits)


class DecodeResults(unittest.TestCase):
    def test_round_trip(self):
        for text in ["OK 47 ADD_MEMv_GPRv 3 0 1 0 rw 64", "OK 39 ADD_GPRv_GPRv_01 3 0 0 0 - 0",
                     "ERR GENERAL_ERROR", "BADHEX", "-"]:
            self.assertEqual(Decoded.parse(text).text(), text)

    def test_malformed(self):
        for text in ["OK 47", "OK 47 ADD_MEMv_GPRv 3 0 1 0", "OK 47 ADD_MEMv_GPRv 3 0 1 0 x 64",
                     "OK 47 ADD_MEMv_GPRv 3 0 1 0 r sixty", "ERR", "ERR A B", "WHAT"]:
            with self.subTest(text=text), self.assertRaises(tables.TableError):
                Decoded.parse(text)


class Building(unittest.TestCase):
    def setUp(self):
        self.forms = forms_from_csv([
            '"ADD (R16, M16)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"',
            '"ADD (R64, M64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"',
            '"ADD_01 (R64, R64)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"',
            '"ADD (M64, R64)","BASE","[1;≤10]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"',
            '"SUB (R64, M64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"',
            '"SUB (R64, R64)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"',
            '"PADDD (XMM, M128)","SSE2","[1;≤7]","0.50 / 0.50","1 / 2","1*p15+1*p23"',
        ])
        self.decodes = [ok("ADD_GPRv_MEMv", "r", 16), ok("ADD_GPRv_MEMv", "r", 64), ok("ADD_GPRv_GPRv_01"),
                        ok("ADD_MEMv_GPRv", "rw", 64), ok("SUB_GPRv_MEMv", "r", 64),
                        Decoded(False, error="GENERAL_ERROR"), ok("PADDD_XMMdq_MEMdq", "r", 128)]

    def test_measured_rows_get_rule_figures(self):
        built = build_table("LRK", self.forms, self.decodes, NAMES, ICLASS, [])
        self.assertEqual(built.problems, [])
        # The register twin is in the file but did not decode: its latency still counts.
        self.assertEqual(built.rows[NUM["SUB_GPRv_MEMv"]], Row(1, 0, 2, ((2, 3), (0, 1, 5, 6))))
        self.assertEqual(built.rows[NUM["PADDD_XMMdq_MEMdq"]].utype, 3)
        self.assertEqual(built.rows[NUM["PADDD_XMMdq_MEMdq"]].exe_stack, 3)
        self.assertEqual(built.sources[NUM["ADD_GPRv_MEMv"]], "ADD (R64, M64)")
        self.assertEqual(built.rows[NUM["ADD_MEMv_GPRv"]], Row(1, 0, 7, ((2, 3), (0, 1, 5, 6), (2, 3, 7), (4,))))
        self.assertEqual(built.stats["decoded"], 6)
        self.assertEqual(built.stats["iforms_measured"], 5)
        self.assertEqual(built.stats["undecoded_by_family"], {"BASE": 1})
        self.assertEqual(built.rows[0], tables.UNSUPPORTED)
        # ADD_GPRv_GPRv_03 was not measured; it is the same operation as the measured 01 encoding.
        self.assertEqual(built.rows[NUM["ADD_GPRv_GPRv_03"]], built.rows[NUM["ADD_GPRv_GPRv_01"]])
        self.assertEqual(built.sources[NUM["ADD_GPRv_GPRv_03"]], "encoding of ADD_GPRv_GPRv_01")
        self.assertEqual(built.stats["other_encodings"], 1)
        self.assertEqual(sum(r.supported() for r in built.rows), 6)

    def test_hand_kept_rows_win_over_measured_rows(self):
        hand = parse_overrides("*\tADD_GPRv_MEMv\t1\t0\t2\t{2,3} {0,1,5}\tADD (R64, M64)\n")
        built = build_table("KTE", self.forms, self.decodes, NAMES, ICLASS, hand)
        self.assertEqual(built.problems, [])
        self.assertEqual(built.rows[NUM["ADD_GPRv_MEMv"]], Row(1, 0, 2, ((2, 3), (0, 1, 5))))
        self.assertEqual(built.sources[NUM["ADD_GPRv_MEMv"]], "hand-kept")

    def test_the_decoders_memory_action_decides_the_kind(self):
        # The measured uops of a string store show a load; the decoder's operand says write only.
        forms = forms_from_csv(['"STOSQ","BASE","","1.00","3 / 3","1*p0156+1*p23+1*p4"'])
        built = build_table("LRK", forms, [ok("STOSQ", "w", 64)], NAMES, ICLASS, [])
        self.assertEqual(built.rows[NUM["STOSQ"]].utype, 8)
        self.assertEqual(built.rows[NUM["STOSQ"]].lat, 3)  # no latency measured: its uop count

    def test_source_row_that_decodes_elsewhere_is_reported(self):
        forms = forms_from_csv(['"ADD (M64, R64)","BASE","[1;≤10]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"'])
        hand = parse_overrides("*\tADD_MEMv_GPRv\t1\t0\t7\t{2,3} {0,1,5,6} {2,3,7} {4}\tADD (M64, R64)\n")
        built = build_table("LRK", forms, [ok("ADD_GPRv_MEMv", "r", 64)], NAMES, ICLASS, hand)
        self.assertEqual(len(built.problems), 2)
        self.assertIn("decodes to ADD_GPRv_MEMv", built.problems[0])
        # and the form it decodes to, which only reads, would carry its store uops
        self.assertIn("ADD_GPRv_MEMv (ADD (M64, R64)): has store uops", built.problems[1])

    def test_kept_rows_pass_their_checks_against_every_model_file(self):
        for model in overrides.MODELS:
            forms = measurements.read_csv(os.path.join(HERE, "..", "data", "measurements", model + ".csv"))
            undecoded = [Decoded(False, error="NOT_DECODED")] * len(forms)
            built = build_table(model, forms, undecoded, NAMES, ICLASS, HAND)
            with self.subTest(model=model):
                self.assertEqual(built.problems, [])
                kept = {NUM[o.iform] for o in HAND if model in o.models()}
                for i, row in enumerate(built.rows):
                    if i not in kept:
                        self.assertEqual(row, tables.UNSUPPORTED)

    def test_memory_uops_the_form_does_not_have_are_refused_unless_a_reason_is_kept(self):
        # (measured row, decoded iform, memory action): a return measured with store uops, a
        # register form measured with loads, a store-only form with a load left over.
        cases = [
            ('"RET_NEAR","BASE","","2.00","2 / 7","2*p06+2*p15+4*p23+1*p4"', "RET_NEAR", "r", "store uops"),
            ('"LSL (R32, R32)","BASE","","4.00","15 / 16","6*p06+3*p1+2*p23+4*p0156"', "LSL_GPRv_GPRz", "-",
             "load uops"),
            ('"MASKMOVQ (MM, MM)","MMX","","1.00","4 / 4","1*p0+2*p23+1*p4"', "MASKMOVQ_MMXq_MMXq", "w",
             "load uops"),
        ]
        for row, iform, action, what in cases:
            with self.subTest(iform=iform):
                forms = forms_from_csv([row])
                refused = build_table("KTE", forms, [ok(iform, action, 64)], NAMES, ICLASS, [])
                self.assertEqual(len(refused.problems), 1)
                self.assertIn(what, refused.problems[0])
                self.assertIn("overrides.tsv", refused.problems[0])
                kept = parse_overrides(f"KTE,KTX\t{iform}\t-\t-\t-\t-\t-\tmicrocode\n")
                built = build_table("KTE", forms, [ok(iform, action, 64)], NAMES, ICLASS, kept)
                self.assertEqual(built.problems, [])
                self.assertEqual(built.rows[NUM[iform]], refused.rows[NUM[iform]])
                # the reason is for the models it names
                other = parse_overrides(f"WRN\t{iform}\t-\t-\t-\t-\t-\tmicrocode\n")
                self.assertEqual(len(build_table("KTE", forms, [ok(iform, action, 64)], NAMES, ICLASS,
                                                 other).problems), 1)

    def test_a_reason_for_memory_uops_the_row_does_not_have_is_stale(self):
        forms = forms_from_csv(['"ADD (R64, M64)","BASE","[1;6]","0.50 / 0.50","1 / 2","1*p0156+1*p23"'])
        kept = parse_overrides("*\tADD_GPRv_MEMv\t-\t-\t-\t-\t-\tmicrocode\n")
        built = build_table("LRK", forms, [ok("ADD_GPRv_MEMv", "r", 64)], NAMES, ICLASS, kept)
        self.assertEqual(len(built.problems), 1)
        self.assertIn("none contradict", built.problems[0])

    def test_decoder_numbering_is_enforced(self):
        bad = list(self.decodes)
        bad[0] = Decoded(True, 48, "ADD_GPRv_MEMv", 3, 0, 1, 0, "r", 64)
        with self.assertRaises(tables.TableError):
            build_table("LRK", self.forms, bad, NAMES, ICLASS, [])


class OtherEncodings(unittest.TestCase):
    def test_operation_stems(self):
        cases = [("SHL_GPRv_CL_D3r6", "SHL_GPRv_CL"), ("SHL_GPRv_CL_D3r4", "SHL_GPRv_CL"),
                 ("ADC_GPR8_IMMb_82r2", "ADC_GPR8_IMMb"), ("FCOMP_ST0_X87_DED0", "FCOMP_ST0_X87"),
                 ("MOVQ_XMMdq_MEMq_0F6E", "MOVQ_XMMdq_MEMq"), ("JNZ_RELBRz", "JNZ_RELBRd"),
                 ("NOP_GPRv_GPRv_0F1C", "NOP_GPRv_GPRv"), ("NOP_MEMv_0F18r5", "NOP_MEMv_GPRv"),
                 ("PEXTRW_SSE4_GPR32_XMMdq_IMMb", "PEXTRW_GPR32_XMMdq_IMMb"),
                 # operands stay: a register and a memory form never share a row
                 ("ADD_GPRv_MEMv", "ADD_GPRv_MEMv"), ("VADDPS_YMMqq_YMMqq_YMMqq", "VADDPS_YMMqq_YMMqq_YMMqq"),
                 ("FADD", "FADD")]
        for name, stem in cases:
            with self.subTest(name=name):
                self.assertEqual(tables.operation_stem(name), stem)
        # Every iform of the decoder whose stem differs from its name shares it with another
        # encoding of the same iclass: the rule never joins two instructions (PEXTRW through
        # 0F 3A 15 has an iclass of its own and is named in the rule's list).
        by_stem = {}
        for n in NAMES[1:]:
            by_stem.setdefault(tables.operation_stem(n), set()).add(ICLASS.get(n, n))
        self.assertEqual([s for s, c in by_stem.items() if len(c) > 1], ["PEXTRW_GPR32_XMMdq_IMMb"])


class HandKeptRows(unittest.TestCase):
    def test_rule_disagreement_is_reported(self):
        forms = forms_from_csv(['"ADD (M64, R64)","BASE","[1;≤10]","1.00 / 1.00","2 / 4","1*p0156+1*p23+1*p237+1*p4"'])
        wrong = parse_overrides("*\tADD_MEMv_GPRv\t1\t2\t8\t{2,3} {0,1,5,6} {2,3,7} {4}\tADD (M64, R64)\n")
        built = build_table("LRK", forms, [Decoded(False, error="X")], NAMES, ICLASS, wrong)
        self.assertEqual(len(built.problems), 2)
        self.assertIn("Utype 7", built.problems[0])
        self.assertIn("ExeStack 0", built.problems[1])

    def test_uop_count_checked_against_the_source_row(self):
        forms = forms_from_csv(['"VGATHERDPS (YMM, VSIB_YMM, YMM)","AVX2GATHER","[≤0;21]","4.00 / 6.00","14 / 13",'
                                '"1*p015+8*p23+1*p4+3*p5"'])
        good = parse_overrides("LRK\tVGATHERDPS_YMMf32_MEMqq_YMMi32_VL256\t0\t5\t1\t14 uops\t"
                               "VGATHERDPS (YMM, VSIB_YMM, YMM)\n")
        built = build_table("LRK", forms, [Decoded(False, error="X")], NAMES, ICLASS, good)
        self.assertEqual(built.problems, [])
        self.assertEqual(len(built.rows[NUM["VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256"]].uops), 14)
        bad = parse_overrides("LRK\tVGATHERDPS_YMMf32_MEMqq_YMMi32_VL256\t0\t5\t1\t13 uops\t"
                              "VGATHERDPS (YMM, VSIB_YMM, YMM)\n")
        self.assertEqual(len(build_table("LRK", forms, [Decoded(False, error="X")], NAMES, ICLASS, bad).problems), 1)

    def test_unknown_iform_and_missing_source(self):
        hand = parse_overrides("*\tNO_SUCH_FORM\t1\t0\t0\t{0}\t-\nWRN\tADD_MEMv_GPRv\t1\t0\t7\t{0}\tADD (M8, R8)\n")
        built = build_table("WRN", [], [], NAMES, ICLASS, hand)
        self.assertEqual(len(built.problems), 2)

    def test_parse_errors(self):
        cases = [
            "*\tADD\t1\t0\t0\t{0}\n",                       # six columns
            "SKL\tADD\t1\t0\t0\t{0}\t-\n",                  # unknown model
            "*\tADD\tx\t0\t0\t{0}\t-\n",                    # not a number
            "*\tADD\t1\t6\t0\t{0}\t-\n",                    # domain out of range
            "*\tADD\t1\t0\t12\t{0}\t-\n",                   # kind out of range
            "*\tADD\t-1\t0\t1\t{0}\t-\n",                   # unsupported with uops
            "*\tADD\t1\t0\t0\t5 uops\t-\n",                 # count without a source
            "*\tADD\t1\t0\t0\t{0}\t-\nLRK\tADD\t1\t0\t0\t{0}\t-\n",  # twice for LRK
            "LRK,KTE\tADD\t-\t-\t-\t-\t-\twhy\nKTE\tADD\t1\t0\t0\t{0}\t-\n",  # twice for KTE
            "LRK,SKL\tADD\t1\t0\t0\t{0}\t-\n",       # unknown model in a list
            "*\tADD\t-\t-\t-\t-\t-\n",                   # a kept reason without the reason
            "*\tADD\t-\t0\t0\t{0}\t-\twhy\n",           # figures partly kept
        ]
        for text in cases:
            with self.subTest(text=text), self.assertRaises(OverrideError):
                parse_overrides(text)

    def test_every_kept_row_says_why(self):
        self.assertEqual([o.iform for o in HAND if not o.why], [])
        # A reason column is read when given.
        self.assertEqual(parse_overrides("*\tADD\t1\t0\t0\t{0}\t-\tbecause\n")[0].why, "because")

    def test_no_kept_row_drops_every_measured_uop_or_the_latency(self):
        # A supported hand-kept row has uops and, unless a gather or a store, a latency above 0.
        for o in HAND:
            if o.lat == -1 or o.keeps_generated():
                continue
            with self.subTest(model=o.model, iform=o.iform):
                self.assertTrue(o.uop_count > 0)
                if "GATHER" not in o.iform and o.utype < 8:
                    self.assertGreater(o.lat, 0)

    def test_the_kept_file_states_every_reference_row(self):
        stated = {(o.model, o.iform) for o in HAND}
        for iform in ["INVALID", "ADD_GPRv_GPRv_01", "ADD_GPRv_MEMv", "ADD_MEMv_GPRv", "MOV_MEMv_GPRv",
                      "CALL_NEAR_RELBRd", "VZEROUPPER"]:
            self.assertIn(("*", iform), stated)
        for model in overrides.MODELS:
            for iform in ["ADDPS_XMMps_XMMps", "VPMULLD_YMMqq_YMMqq_YMMqq",
                          "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256"]:
                self.assertIn((model, iform), stated)


if __name__ == "__main__":
    unittest.main()
