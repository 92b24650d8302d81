import os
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


class OpcodeDirection(unittest.TestCase):
    def test_named_and_encoded_opcodes(self):
        self.assertEqual(assemble.named_opcode("VMOVAPS_28 (YMM, YMM)"), 0x28)
        self.assertEqual(assemble.named_opcode("MOVQ_0FD6 (XMM, XMM)"), 0xD6)
        self.assertEqual(assemble.named_opcode("MOVSD_XMM_0F11 (XMM, XMM)"), 0x11)
        self.assertIsNone(assemble.named_opcode("LEA_B_D8 (R64)"))
        self.assertIsNone(assemble.named_opcode("VADDPS (YMM, YMM, YMM)"))
        for hx, op in [("c5fc28c1", 0x28), ("c4e1f97ec9", 0x7E), ("62f17c48294e01", 0x29), ("660fd6d1", 0xD6),
                       ("66480f7ec9", 0x7E), ("4801d1", 0x01), ("660f3a0fca01", 0x0F), ("f30f", None)]:
            with self.subTest(hex=hx):
                self.assertEqual(assemble.opcode_byte(hx), op)


@unittest.skipUnless(HAVE_AS or os.environ.get("TOLM_REQUIRE_GNU_TOOLS"), "GNU binutils not installed")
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

    def test_both_encodings_of_a_register_move_get_their_own_bytes(self):
        # The side file gives the two opcodes of a register move one {store} line (or one plain
        # line); each row must carry the bytes of the opcode its name spells.
        forms = forms_from_csv([
            '"VMOVAPS_28 (YMM, YMM)","AVX","[0;1]","0.25","1 / 0",""',
            '"VMOVAPS_29 (YMM, YMM)","AVX","[0;1]","0.25","1 / 0",""',
            '"MOVDQA_0F6F (XMM, XMM)","SSE2","[0;1]","0.25","1 / 0",""',
            '"MOVDQA_0F7F (XMM, XMM)","SSE2","[0;1]","0.25","1 / 0",""',
        ])
        lines = ["{store} vmovaps ymm1, ymm2", "{store} vmovaps ymm1, ymm2", "movdqa xmm1, xmm2", "movdqa xmm1, xmm2"]
        for f, asm in zip(forms, lines):
            f.asm, f.hex = asm, ""
        assemble.check_forms(forms)
        self.assertEqual([f.hex for f in forms], ["c5fc28ca", "c5fc29d1", "660f6fca", "660f7fd1"])
        self.assertEqual([f.asm_status for f in forms], ["repaired", "fixed", "fixed", "repaired"])


if __name__ == "__main__":
    unittest.main()
