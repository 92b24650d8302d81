import shutil
import unittest

from dbgen import assemble
from tests.helpers import forms_from_csv

HAVE_AS = shutil.which("as") and shutil.which("nm") and shutil.which("objcopy")


class RepairRules(unittest.TestCase):
    def test_lines_the_side_file_gets_wrong(self):
        cases = [
            ("LEA_B_IS_D8 (R64)", "lea rcx", "lea rcx, [rax+rbx*4+0x8]"),
            ("LEA_D32 (R16)", "lea cx", "lea cx, [0x12345678]"),
            ("LEA_R_D32 (R32)", "lea ecx", "lea ecx, [rip+0x12345678]"),
            ("BNDMK_B_I (BND)", "bndmk bnd0", "bndmk bnd0, [rax+rbx*1]"),
            ("VRNDSCALEPS_SAE (ZMM, ZMM, I8)", "vrndscaleps zmm1, zmm2, 0x1, {sae}",
             "vrndscaleps zmm1, zmm2, {sae}, 0x1"),
            ("VPMOVM2W (XMM, K)", "vpmovm2w xmm1{k7}", "vpmovm2w xmm1, k7"),
            ("VPBROADCASTMW2D (ZMM, K)", "vpbroadcastmw2d zmm1{k7}", "vpbroadcastmw2d zmm1, k7"),
            ("KMOVW (R32, K)", "kmovw ecx{k7}", "kmovw ecx, k7"),
            ("VPCMPESTRI64 (XMM, XMM, I8)", "vpcmpestri64 xmm1, xmm2, 0x1", "vpcmpestriq xmm1, xmm2, 0x1"),
            ("MOV (AL, Moffs8)", "mov al, moffs8", "movabs al, [0x1122334455667788]"),
            ("MOV (R32, SEG)", "mov ecx, seg", "mov ecx, ds"),
            ("LSL (R64, R32)", "lsl rcx, edx", "lsl rcx, rdx"),
        ]
        for name, asm, want in cases:
            with self.subTest(name=name):
                self.assertEqual(assemble.repair_line(name, asm), want)

    def test_good_lines_are_left_alone(self):
        for name, asm in [("ADD (R64, R64)", "add rcx, rdx"), ("LEA (R64)", "lea rcx"),
                          ("VADDPS (ZMM, K, ZMM, ZMM)", "vaddps zmm1{k7}, zmm2, zmm3")]:
            self.assertIsNone(assemble.repair_line(name, asm))

    def test_wrongly_rendered_rows(self):
        self.assertTrue(assemble.rendered_wrongly("MOV (R64, SEG)", "mov rcx, seg"))
        self.assertTrue(assemble.rendered_wrongly("LEA_B (R64)", "lea rcx"))
        self.assertFalse(assemble.rendered_wrongly("ADD (R64, R64)", "add rcx, rdx"))


@unittest.skipUnless(HAVE_AS, "GNU binutils not installed")
class Batch(unittest.TestCase):
    def test_bytes_per_line_with_failures_and_branches(self):
        got = assemble.assemble_lines(["add rcx, rdx", "not_an_instruction rax", "jmp 1f",
                                       "{disp32} call 1f", "vzeroupper"])
        self.assertEqual(got[0], ("4801d1", ""))
        self.assertIsNone(got[1][0])
        self.assertIn("no such instruction", got[1][1])
        self.assertEqual(got[2][0], "eb00")
        self.assertEqual(got[3][0], "e800000000")
        self.assertEqual(got[4][0], "c5f877")

    def test_row_status(self):
        forms = forms_from_csv([
            '"ADD (R64, R64)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"',
            '"SUB (R64, R64)","BASE","1","0.25 / 0.25","1 / 1","1*p0156"',
            '"LEA_B (R64)","BASE","1","0.50 / 0.50","1 / 1","1*p15"',
            '"FOO (R64)","BASE","1","0.50 / 0.50","1 / 1","1*p15"',
        ])
        for f, (asm, hx) in zip(forms, [("add rcx, rdx", "4801d1"), ("sub rcx, rdx", "4801d1"),
                                        ("lea rcx", ""), ("foo rcx", "")]):
            f.asm, f.hex = asm, hx
        counts = assemble.check_forms(forms)
        self.assertEqual([f.asm_status for f in forms], ["ok", "fixed", "repaired", "failed"])
        self.assertEqual(forms[1].hex, "4829d1")
        self.assertEqual((forms[2].asm, forms[2].hex), ("lea rcx, [rax]", "488d08"))
        self.assertEqual(forms[3].hex, "")
        self.assertEqual(counts, {"ok": 1, "fixed": 1, "repaired": 1, "failed": 1})


if __name__ == "__main__":
    unittest.main()
