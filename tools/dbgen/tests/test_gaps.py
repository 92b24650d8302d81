import unittest

from dbgen import gaps, iforms
from dbgen.tables import UNSUPPORTED, Row

NAMES = iforms.load_iforms()
ICLASS = iforms.load_iclass_of()


class MissingForms(unittest.TestCase):
    def test_families(self):
        cases = [("BNDMOV_BND_BND", "MPX bound registers"), ("AAA", "32-bit-mode only"),
                 ("PUSH_CS", "32-bit-mode only"), ("VMLAUNCH", "system, privileged and virtualization"),
                 ("MOV_CR_CR_GPR64", "system, privileged and virtualization"),
                 ("IRETQ", "control transfers, interrupts and segment loads"),
                 ("INT3", "control transfers, interrupts and segment loads"),
                 ("FNSAVE_MEMmem108", "x87 state and BCD"), ("XRSTOR_MEMmxsave", "state restores"),
                 ("XTEST", "other")]
        for name, family in cases:
            with self.subTest(name=name):
                self.assertEqual(gaps.family_of(name), family)
                self.assertTrue(gaps.reason_of(family))

    def test_only_forms_the_models_chip_runs_are_listed(self):
        chips, isa = gaps.load_chip_sets(), gaps.load_isa_sets()
        rows = [UNSUPPORTED] * len(NAMES)
        number = {n: i for i, n in enumerate(NAMES)}
        rows[number["XTEST"]] = Row(1, 0, 0, ((0,),))
        ktx = gaps.missing_forms("KTX", rows, NAMES, ICLASS, isa, chips)
        kte = gaps.missing_forms("KTE", rows, NAMES, ICLASS, isa, chips)
        everything = {n for v in ktx.values() for n in v}
        self.assertIn("VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", everything)
        self.assertNotIn("XTEST", everything)                     # it has a row
        self.assertNotIn("VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", {n for v in kte.values() for n in v})


if __name__ == "__main__":
    unittest.main()
