import unittest

import calibrate


class BlockLines(unittest.TestCase):
    """Copies of one measured instruction must not depend on each other."""

    def test_copies_get_their_own_destination(self):
        cases = [
            # (measured line, model, a line of the block that must be there, copies: the free registers of
            # the class, never rbx (the markers), rsp, rbp or a register the line names)
            ("add rcx, rdx", "KTE", "add r8, rdx", 11),
            ("add ecx, edx", "KTE", "add r8d, edx", 11),
            ("add cl, dl", "KTE", "add sil, dl", 11),
            ("vaddps ymm1, ymm2, ymm3", "KTE", "vaddps ymm0, ymm2, ymm3", 13),
            ("addps xmm1, xmmword ptr [rsi+0x40]", "KTE", "addps xmm0, xmmword ptr [rsi+0x40]", 15),
            ("vaddps zmm1, zmm2, zmm3", "KTX", "vaddps zmm31, zmm2, zmm3", 29),
            ("kandw k1, k2, k3", "KTX", "kandw k4, k2, k3", 4),
            # x87: the stack top is read by every copy; the copies write st(2)..st(7)
            ("fadd st(1), st", "KTE", "fadd st(7), st", 6),
        ]
        for asm, model, want, copies in cases:
            with self.subTest(asm=asm):
                lines, n = calibrate.block_lines(asm, model, 30)
                self.assertEqual(n, copies)
                self.assertIn(want, lines)
                dests = [calibrate.split_operands(line.split(None, 1)[1])[0] for line in lines]
                self.assertEqual(len(set(dests)), len(dests))
                # no copy writes a register another copy reads
                for line in lines:
                    for src in calibrate.split_operands(line.split(None, 1)[1])[1:]:
                        self.assertNotIn(src, dests)

    def test_divides_set_their_operands_afresh(self):
        cases = [
            # (measured line, the lines of one copy)
            ("div ecx", ["xor edx, edx", "mov eax, edi", "div ecx"]),
            ("idiv rcx", ["xor edx, edx", "mov eax, edi", "idiv rcx"]),
            ("div dword ptr [rsi+0x40]", ["xor edx, edx", "mov eax, edi", "div dword ptr [rsi+0x40]"]),
            # a byte divisor divides ax, and leaves edx alone
            ("div cl", ["mov eax, edi", "div cl"]),
            ("idiv byte ptr [rsi+0x40]", ["mov eax, edi", "idiv byte ptr [rsi+0x40]"]),
            # x87 divides into the stack top take a value of their own; one into st(i) does not
            # need it
            ("fdiv st, st(1)", ["fld st(2)", "fdiv st, st(1)"]),
            ("fidivr word ptr [rsi+0x40]", ["fld st(1)", "fidivr word ptr [rsi+0x40]"]),
            ("fsqrt", ["fld st(1)", "fsqrt"]),
        ]
        for asm, copy in cases:
            with self.subTest(asm=asm):
                lines, n = calibrate.block_lines(asm, "KTE", 4)
                self.assertEqual(n, 4)
                self.assertEqual(lines, copy * 4)
        lines, n = calibrate.block_lines("fdiv st(1), st", "KTE", 30)
        self.assertEqual((n, lines[-1]), (6, "fdiv st(7), st"))

    def test_divides_are_held_to_their_measured_figure(self):
        from types import SimpleNamespace
        div = SimpleNamespace(throughput=(4.0, 6.0))
        published = SimpleNamespace(throughput=(5.0, None))
        self.assertEqual(calibrate.measured_throughput(div, True), 6.0)
        self.assertEqual(calibrate.measured_throughput(div, False), 4.0)
        self.assertEqual(calibrate.measured_throughput(published, True), 5.0)

    def test_memory_destinations_are_apart(self):
        lines, n = calibrate.block_lines("add qword ptr [rsi+0x40], rcx", "KTE", 4)
        self.assertEqual(lines, ["add qword ptr [rsi+0x40], rcx", "add qword ptr [rsi+0x80], rcx",
                                 "add qword ptr [rsi+0xc0], rcx", "add qword ptr [rsi+0x100], rcx"])

    def test_forms_a_block_cannot_isolate_are_left_out(self):
        for asm in ["div rax", "idiv dl", "adc rcx, rdx", "push rcx", "cmovz rcx, rdx", "rep movsb", "nop",
                    "mov ah, dl", "vaddps zmm1{k1}, zmm2, zmm3", "jmp rcx", "fadd st, st(1)"]:
            with self.subTest(asm=asm):
                with self.assertRaises(calibrate.Skip):
                    calibrate.block_lines(asm, "KTX", 12)

    def test_stores_and_x87_forms_are_reported_apart(self):
        from dbgen.tables import Row
        self.assertEqual(calibrate.category("FADD_X87_ST0", Row(3, 0, 0, ((5,),))), "x87")
        self.assertEqual(calibrate.category("FSTP_MEMm64real_ST0", Row(0, 0, 8, ((2, 3, 7), (4,)))), "x87")
        self.assertEqual(calibrate.category("MOV_MEMv_GPRv", Row(0, 0, 8, ((2, 3, 7), (4,)))), "store")
        self.assertEqual(calibrate.category("ADD_MEMv_GPRv", Row(1, 0, 7, ())), "store")
        self.assertEqual(calibrate.category("FNSTSW_AX", Row(3, 0, 0, ()), "FNSTSW"), "")
        self.assertEqual(calibrate.category("ADD_GPRv_GPRv_01", Row(1, 0, 0, ())), "")

    def test_which_destinations_are_also_read(self):
        self.assertTrue(calibrate.reads_destination("add rcx, rdx"))
        self.assertTrue(calibrate.reads_destination("addps xmm1, xmm2"))
        self.assertFalse(calibrate.reads_destination("vaddps ymm1, ymm2, ymm3"))
        self.assertFalse(calibrate.reads_destination("movaps xmm1, xmm2"))
        self.assertFalse(calibrate.reads_destination("popcnt rcx, rdx"))

    def test_spread_keeps_order_and_limit(self):
        self.assertEqual(calibrate.spread(list(range(10)), 5), [0, 2, 4, 6, 8])
        self.assertEqual(calibrate.spread(list(range(3)), 5), [0, 1, 2])


if __name__ == "__main__":
    unittest.main()
